/*
 * Brings up the services in a fixed order, shows the entry window and then polls until the game
 * may be entered. The second half of the start-up runs after that wait: adverts, statistics and
 * the sound switches, then the jump to the lobby.
 */
#include "framework/scenes/EnterScene.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "framework/loop/GameSystem.h"
#include "framework/loop/MainLoop.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GameMgr.h"
#include "guides/GuideManager.h"
#include "match/GlobalPlayerListener.h"
#include "menus/settings/EnterWindow.h"
#include "services/adverts/AdvertisementListener.h"
#include "services/analytics/StatisticsListener.h"
#include "services/log/CueLog.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

void EnterScene::OnSceneStart(const std::optional<SceneContextData>& /*data*/) {
    MainLoop::Init();
    CueLog::Instance()->Init();
    GameSystem::Instance()->Init();
    GuideManager::Instance()->Init();
    SoundManager::Instance()->Init();
    UIManager::Instance()->ShowWindow<EnterWindow>();
    GlobalPlayerListener::Init();
    GameMgr::Instance()->StartGame();
    DataInfoManager::Instance()->Init();
    StartRoutine(CheckInitState());
}

Routine EnterScene::CheckInitState() {
    // Both conditions must hold in the same frame; there is no time limit.
    while (!GameMgr::Instance()->CanEnterGame || !DataInfoManager::Instance()->IsDone()) {
        co_await NextFrame();
    }
    EnterGame();
}

Routine EnterScene::EnterGameRoutine() {
    co_await Seconds(1);
    AdvertisementListener::Instance()->Init();
    StatisticsListener::Init();
    if (!GlobalData::IsBGMEnable()) {
        SoundManager::Instance()->DisableBGM();
    }
    if (!GlobalData::IsSoundEnable()) {
        SoundManager::Instance()->DisableSound();
    }

    co_await Seconds(0.5);
    // The clamp keeps the stored id between kFirstLevelId + 1 and kLargestAmount + 1. A highest
    // pass of 7, if within the bounds, stores 8.
    const int highestPassed =
        std::clamp(Player().PlayerPassLvMax(), kFirstLevelId, PlayerInfo::kLargestAmount);
    GlobalData::Get().last_played_levelId = highestPassed + 1;
    SceneLoader::LoadScene(SceneType::Lobby);
}

} // namespace Game
