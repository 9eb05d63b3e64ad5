/*
 * Evaluates a scalar curve made of cubic pieces between sorted keys and edits its keys. `Evaluate`
 * first folds the time into the keyed range, then blends the two keys around it. The edits rely on
 * the rising order and keep it, and a newly added key gets its slopes from `SmoothTangents`.
 */
#include "table/legacy/spline/KeyCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game {
namespace {

using Key = KeyCurve::Key;

float Wrap(float time, float span, WrapMode mode) {
    if (mode == WrapMode::Clamp || span <= 0 || (time >= 0 && time <= span)) {
        return time;
    }
    // Over a span of 4, `Loop` takes 9 to 1. `PingPong` has a period of 8 and takes 5 to 3, on the
    // way back. Rounding down makes negative times work too: `Loop` takes -1 to 3.
    const float period = mode == WrapMode::Loop ? span : 2 * span;
    const float phase = time - period * std::floor(time / period);
    return phase <= span ? phase : period - phase;
}

float Slope(const Key& from, const Key& to) {
    // Two keys at the same time would divide by zero, so their line counts as flat.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

float KeyCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const float first = keys.front().time;
    const float wrapped = first + Wrap(time - first, keys.back().time - first, wrapMode);
    // This is the first key strictly later than the time, so `span` below is above zero even where
    // keys share a time.
    const auto to = std::ranges::upper_bound(keys, wrapped, {}, &Key::time);
    if (to == keys.begin() || to == keys.end()) {
        return to == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (wrapped - from.time) / span;

    // An S from value to value, and a bulge that turns its ends to the two slopes.
    const float bulge = span * t * (1 - t) * (from.outTangent * (1 - t) - to->inTangent * t);
    return std::lerp(from.value, to->value, t * t * (3 - 2 * t)) + bulge;
}

void KeyCurve::AddKey(float time, float value) {
    const auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (place == keys.end() || place->time != time) {
        // Taken before the insertion, which invalidates the iterator. The neighbours keep their
        // slopes; the new key alone is smoothed.
        const auto index = static_cast<std::size_t>(place - keys.begin());
        keys.insert(place, {time, value});
        SmoothTangents(index, 0);
    }
}

void KeyCurve::RemoveKey(std::size_t index) {
    if (index >= keys.size()) {
        throw std::out_of_range("the curve has no such key");
    }
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
}

void KeyCurve::SmoothTangents(std::size_t index, float weight) {
    Key& key = keys.at(index);
    if (keys.size() < 2) {
        return;
    }
    // A key at either end has one line, which counts for both sides.
    const std::size_t arrivesAt = std::max<std::size_t>(index, 1);
    const std::size_t leavesFrom = std::min(index, keys.size() - 2);
    // The weight becomes a blend factor from 0 to 1. Lines of slope 2 and 4 give 3 at weight 0,
    // and 3.5 at weight 0.5.
    key.inTangent = std::lerp(Slope(keys[arrivesAt - 1], keys[arrivesAt]),
                              Slope(keys[leavesFrom], keys[leavesFrom + 1]), (1 + weight) / 2);
    key.outTangent = key.inTangent;
}

} // namespace Game
