#pragma once

#include "engine/core/Math.h"

namespace Game {

/// One frame of a touch. Points are screen pixels.
struct TouchInfo {
    TouchInfo() = default;

    TouchInfo(engine::Vec2 current, engine::Vec2 previous, bool isFirst, engine::Vec2 offset)
        : currentPoint(current),
          previousPoint(previous),
          isFirstPoint(isFirst),
          offset_Normalized(offset),
          isMoved(!isFirst && glm::dot(current - previous, current - previous) > kLeastSquaredMove) {}

    static constexpr float kLeastSquaredMove = 0.001F;

    engine::Vec2 currentPoint{0};
    engine::Vec2 previousPoint{0};
    bool isFirstPoint = false;
    engine::Vec2 offset_Normalized{0}; ///< From the centre of the touch range; its edges are -1 and 1.
    bool isMoved = false;
};

} // namespace Game
