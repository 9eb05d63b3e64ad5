#pragma once

#include "data/LevelInfo.h"
#include "engine/core/Math.h"
#include "table/GameMode.h"

#include <functional>
#include <optional>

/// The one way into and out of a match, and the rules for when adverts are shown.
namespace Game::GameHelper {

bool CheckPlayerEnergyForPlay(int energyThresold);

/// Takes one energy, whatever the threshold, and enters the level. With too little it says so instead.
bool StartLevel(int levelId, int energyThresold, bool showBuyEnergyWhenNotEnough);

/// Free of cost.
void EnterLevel(const LevelInfo& levelInfo);

/// Any mode but the arcade's. Stakes are the business of the set-up windows.
void StartGameWithGameMode(GameMode playMode);

/// Outside a match these do nothing.
void ExitLevel();
void ResetCurrentLevel();

/// The unfinished level, if there is one.
std::optional<LevelInfo> CheckContinueLevel();

/// Banners and interstitials spare a new player; reward videos are always on offer.
bool IsEnableAdvertisement();
bool ShowOrHideBannerAD(bool active);

/// True if an advert now covers the game; "OnBackFromInterstitialAD" tells when it is gone.
bool ShowInterstitialAD();

bool CanWatchAdvertisementVideo(bool checkCooldownReady);

/// `onFinish` learns whether the video was watched to its end. While one runs, a call is ignored.
void WatchAdvertisementVideo(std::function<void(bool)> onFinish);

void GotoComment();
void GotoEmail_ContactUs();

int GetPortraitUICount();

/// The strength of the online-style opponent.
AIType ChooseMatchAI();

engine::Color BallColor(int ballId);

} // namespace Game::GameHelper
