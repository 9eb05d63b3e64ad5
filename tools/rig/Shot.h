#pragma once

#include "framework/Prelude.h"

/// Plays the table through its facade, as the controls do.
namespace rig {

struct Shot {
    float degrees = 0; ///< 0 is +z and 90 is +x.
    float force = 1;
    engine::Vec2 hitPoint{0};

    bool operator==(const Shot&) const = default;
};

float Heading(engine::Vec3 direction);

/// Both are false if the table refuses.
bool Aim(float degrees);
bool Shoot(float force, engine::Vec2 hitPoint = engine::Vec2(0));

/// Whether a shot can be played now, by whoever's turn it is, or the game has ended.
bool IsSettled();

} // namespace rig
