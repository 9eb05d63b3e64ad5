#pragma once

#include "engine/render/Image.h"

#include <gmock/gmock.h>

/// Matches a colour of a captured picture, allowing for rounding.
MATCHER_P3(IsRgb, red, green, blue, "") {
    constexpr float kTolerance = 0.02F;
    *result_listener << "which is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::abs(arg.r - red) < kTolerance && std::abs(arg.g - green) < kTolerance &&
           std::abs(arg.b - blue) < kTolerance;
}
