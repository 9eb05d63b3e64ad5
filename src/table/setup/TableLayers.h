/*
 * Keeps the layer names in one place for the code that looks them up.
 */
#pragma once

#include <string_view>

namespace Game {

inline constexpr std::string_view kBallLayer = "Ball";
inline constexpr std::string_view kCanvasLayer = "Canvas";
inline constexpr std::string_view kWallLayer = "Wall"; ///< The cushions, and the pockets' triggers.
inline constexpr std::string_view kMainBallLayer = "MainBall";
// The spelling must match the project's layer exactly, since layers are found by name.
inline constexpr std::string_view kClothLayer = "Graund";
inline constexpr std::string_view kGuiLayer = "GUI";

} // namespace Game
