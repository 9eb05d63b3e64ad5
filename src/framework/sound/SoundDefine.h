/*
 * Gives each sound of the game a constant, so that callers don't spell out clip names.
 * `SoundManager` looks a name up among the clips loaded from `soundsPaths`, and asks the resource
 * manager if it isn't there. The lookup is exact, so case, spaces and suffixes such as " #1"
 * count.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the clips. Their recipes are in assets/Audio.
namespace Game::SoundDefine {

/// The folders whose clips are known from the start.
inline constexpr std::array<std::string_view, 1> soundsPaths = {"Audio/"};

// The same clip as `BGM_Game`; changing one doesn't change the other.
inline constexpr std::string_view BGM_Lobby = "GameMusic #2";
inline constexpr std::string_view BGM_LevelList = "GameMusic #1";
inline constexpr std::string_view BGM_Game = "GameMusic #2";
inline constexpr std::string_view WinGame = "7Combo #1";
// The same clip as `FoulCatcall`.
inline constexpr std::string_view LoseGame = "FoulCatcall";
inline constexpr std::string_view WinGame_Score = "WheelRotate #1";
inline constexpr std::string_view GetScore = "GetScore";
inline constexpr std::string_view TurnEnd = "TimeEnd #1";
inline constexpr std::string_view Star = "Star #1";
// Played for the first and the third star; `Star2` is for the second.
inline constexpr std::string_view Star1_3 = "star1_3";
inline constexpr std::string_view Star2 = "star2";
inline constexpr std::string_view SwitchPage = "DialogSwitch #1";
// The three button sounds share a clip, so asking for two of them in one frame plays it once.
inline constexpr std::string_view NormalButton = "CommonSelect #1";
inline constexpr std::string_view OkButton = "CommonSelect #1";
inline constexpr std::string_view CancelButton = "CommonSelect #1";
inline constexpr std::string_view OpenWindow = "CommonConfirm #1";
inline constexpr std::string_view CloseWindow = "CommonClose #1";
inline constexpr std::string_view CoinGet = "GetPrize #1";
inline constexpr std::string_view Warning = "caution #1";
// The three claps are for a combo of 2, of 3, and of more than 3.
inline constexpr std::string_view Clap = "Clap";
inline constexpr std::string_view Clap_1 = "Clap_1";
inline constexpr std::string_view Clap_2 = "Clap_2";
inline constexpr std::string_view Combo1 = "combo1";
inline constexpr std::string_view Combo2 = "combo2";
inline constexpr std::string_view Combo3 = "combo3";
inline constexpr std::string_view Combo4 = "combo4";
inline constexpr std::string_view FoulCatcall = "FoulCatcall";
inline constexpr std::string_view BuySuccess = "BuySuccess #1";
inline constexpr std::string_view Countdown = "Countdown #1";
inline constexpr std::string_view Gold = "gold";
inline constexpr std::string_view MatchSuccess = "finded";
inline constexpr std::string_view Matching = "matching";
inline constexpr std::string_view Lock = "lock";
inline constexpr std::string_view ScaleRulerScroll = "knob";

} // namespace Game::SoundDefine
