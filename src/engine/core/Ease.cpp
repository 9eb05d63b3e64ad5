/*
 * Turns a tween's time into its progress. Each family supplies only its "in" curve; Eased mirrors
 * it for "out" and joins two half-size copies for "in-out".
 */
#include "engine/core/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float InSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158F;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// A dropped ball, backwards: arcs that each take twice as long and rise four times as high.
float InBounce(float t) {
    constexpr float kUnits = 11;
    float start = 0;
    float halfWidth = 0.5F;
    // The arcs are 1, 2, 4 and 8 units wide. The first three fill 7 units and half of the last
    // fills 4, so t = 1 falls on its peak: 4 * 4 / 16 = 1.
    while (t * kUnits > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromPeak = t * kUnits - start - halfWidth;
    return (halfWidth * halfWidth - fromPeak * fromPeak) / 16;
}

} // namespace

float Eased(Ease ease, float t) {
    // Linear must leave here, as it has no entry in kFamilies. Times outside 0..1 come back
    // unclamped.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return t;
    }
    constexpr std::array kFamilies{InSine, InQuad, InCubic, InBack, InBounce};
    // The enum's order must match kFamilies: OutCubic is 7, so 7 / 3 = 2 picks InCubic and 7 % 3 =
    // 1 the "out" form.
    const auto index = static_cast<std::size_t>(ease);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
