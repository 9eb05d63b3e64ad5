#pragma once

#include "engine/core/Log.h"

#include <array>

/// Log lines in a colour, for consoles that know the markup.
namespace Game::SpecialDebug {

enum ColorType : int { kLoginColor, kSocketColor };

inline constexpr std::array<std::string_view, 2> LOG_COLORS = {"#EE1289", "#1C86EE"};

inline void Log(std::string_view content, int colorType) {
    engine::Log::Info("<color={}>{}</color>", LOG_COLORS.at(colorType), content);
}

} // namespace Game::SpecialDebug
