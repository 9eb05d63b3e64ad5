#pragma once

namespace engine {

/// How a tween spends its time. Each family has its three forms side by side.
enum class Ease {
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    Linear,
};

/// How far along a tween is at time `t` of 0..1: 0 at 0 and 1 at 1, and beyond both for the "back" eases.
float Eased(Ease ease, float t);

} // namespace engine
