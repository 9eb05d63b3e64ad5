/*
 * Computes spring motion in whole milliseconds that each keep the same share of what is left.
 */
#include "widgets/scroll/Spring.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr float kStep = 0.001F;
constexpr float kSixtiethsPerStep = 0.06F;

float KeptPerStep(float strength) {
    return 1 - std::min(1.0F, strength * kStep);
}

} // namespace

float SpringShare(float strength, float seconds) {
    const int steps = engine::RoundToInt(std::min(seconds, 1.0F) / kStep);
    return 1 - std::pow(KeptPerStep(strength), static_cast<float>(steps));
}

engine::Vec3 SpringDampen(engine::Vec3& velocity, float strength, float seconds) {
    const float lost = SpringShare(strength, seconds);
    // This is the integral of the decaying velocity; a strength above 0 keeps the logarithm from
    // being 0.
    const engine::Vec3 way = velocity * (kSixtiethsPerStep * -lost / std::log(KeptPerStep(strength)));
    velocity *= 1 - lost;
    return way;
}

} // namespace widgets
