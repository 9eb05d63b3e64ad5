/*
 * Evaluates a curve between its keys and parses one from text. Evaluate searches by time and
 * divides by the gap between keys, so it depends on strictly rising times. ParseField enforces
 * that; code that fills the keys itself must keep to it too.
 */
#include "engine/core/Curve.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// The slope of the line between the two neighbours. The end keys get 0, which makes a smooth curve
// level there.
float SlopeAt(const std::vector<Curve::Key>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) {
        return 0;
    }
    return (keys[index + 1].value - keys[index - 1].value) / (keys[index + 1].time - keys[index - 1].time);
}

} // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Finds the first key later than the time, so a time exactly on a key begins the stretch after
    // it, and one on the last key takes the last value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& from = keys[index - 1];
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    if (!smooth) {
        return from.value + rise * t;
    }
    // The cubic that meets both keys at their slopes.
    const float leaving = SlopeAt(keys, index - 1) * span;
    const float arriving = SlopeAt(keys, index) * span;
    // Slopes are scaled by the span because t runs from 0 to 1. For "smooth 0:0 0.6:1.1 1:1" at
    // 0.3, t is 0.5 and the arriving slope 0.6, so the result is 0.55 - 0.075 = 0.475; straight
    // lines would give 0.55.
    return from.value + rise * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void ParseField(std::string_view text, Curve& curve) {
    curve = {};
    for (const std::string_view word : Split(text, " \t\n")) {
        if (word == "smooth") {
            curve.smooth = true;
            continue;
        }
        const std::vector<std::string_view> halves = Split(word, ":");
        if (halves.size() != 2) {
            throw std::invalid_argument("a curve's key is written time:value");
        }
        Curve::Key key;
        ParseField(halves[0], key.time);
        ParseField(halves[1], key.value);
        // Equal times are refused as well, since they would make a span of zero.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time) {
            throw std::invalid_argument("a curve's times must rise");
        }
        curve.keys.push_back(key);
    }
}

} // namespace engine
