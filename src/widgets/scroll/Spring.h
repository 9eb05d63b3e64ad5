#pragma once

#include "engine/core/Math.h"

namespace widgets {

/// The share of the remaining way that a spring covers in `seconds`: each millisecond it covers
/// `strength` thousandths, so the motion is the same at any frame rate. At most one second counts.
float SpringShare(float strength, float seconds);

inline engine::Vec3 SpringLerp(engine::Vec3 from, engine::Vec3 to, float strength, float seconds) {
    return engine::Lerp(from, to, SpringShare(strength, seconds));
}

/// Slows `velocity`, which is given for each sixtieth of a second, and returns the way covered meanwhile.
engine::Vec3 SpringDampen(engine::Vec3& velocity, float strength, float seconds);

} // namespace widgets
