#pragma once

#include "data/LevelInfo.h"
#include "table/GameMode.h"

#include <string_view>

namespace Game {

/// Game state that belongs to no scene, and the switches that are kept in the preferences.
struct GlobalData {
    /// The rate-us prompt comes once this level is passed.
    static constexpr int comment_remaind_levelId = 10008;

    /// Adverts begin once this level is passed, or after so many versus games.
    static constexpr int advertisement_enable_levelId = 10010;
    static constexpr int advertisement_enable_play_vs = 10;

    static constexpr std::string_view SaveKey_BGM = "setting_bgm";
    static constexpr std::string_view SaveKey_Sound = "setting_sound";

    static GlobalData& Get();

    static bool ShouldPlayGuideWhenPvP();
    static void SetShouldPlayGuideWhenPvP(bool should);
    static bool IsBGMEnable();
    static void SetIsBGMEnable(bool enable);
    static bool IsSoundEnable();
    static void SetIsSoundEnable(bool enable);

    bool showRemindDialogWhenGameGoBackground = false;
    bool isIn_AdvertisementVideo = false;
    bool isIn_InterstitialAD = false;
    double lastTime_PlayInterstitialAD = -1; ///< Real time; negative before the first.
    int last_played_levelId = kFirstLevelId; ///< The level list opens at its page.
    int last_passed_levelId = -1;
    GameMode playMode = GameMode::PlayAlone;
    GameMode PvPGuideMode = GameMode::PlayWithAI; ///< What follows the guided practice match.
};

} // namespace Game
