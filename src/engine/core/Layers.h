#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Every scene object lies on one layer; cameras and casts choose what they see by it.
namespace Layers {

inline constexpr std::array<std::string_view, 8> kNames{"Default", "UI",       "Ball",   "Canvas",
                                                        "Wall",    "MainBall", "Graund", "GUI"};

/// -1 for an unknown name.
constexpr int Find(std::string_view name) {
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    return found != kNames.end() ? static_cast<int>(found - kNames.begin()) : -1;
}

constexpr LayerMask Mask(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

constexpr LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) {
        mask |= Mask(Find(name));
    }
    return mask;
}

} // namespace Layers
} // namespace engine
