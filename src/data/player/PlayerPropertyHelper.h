#pragma once

#include <array>
#include <string>
#include <string_view>

/// How the player, and a generated opponent, are shown.
namespace Game::PlayerPropertyHelper {

/// The stake of an online-style match.
inline constexpr int PvPMatchCoin = 100;

inline constexpr std::array<std::string_view, 16> SP_PORTRAITS_ID = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};

/// "Player", in the current language.
std::string PlayerName();

std::string PlayerPortraitID();
void SetPlayerPortraitID(std::string_view id);
std::string PlayerPortraitSpriteName();
std::string PortraitID_To_SpriteName(std::string_view id);

std::string GetRandomPortraitSpriteName();
std::string GetRandomPlayerName();

} // namespace Game::PlayerPropertyHelper
