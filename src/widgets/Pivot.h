#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// Points of a rectangle, from (0, 0) at its bottom left to (1, 1).
namespace widgets::Pivot {

inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kCenter{0.5F, 0.5F};

/// Reads "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"
/// or two numbers. Throws for anything else.
void Parse(std::string_view text, engine::Vec2& pivot);

} // namespace widgets::Pivot
