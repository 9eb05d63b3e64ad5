/*
 * Starts the application from components placed in a scene. LoadData goes further than StartGame:
 * it sets up the loop and the level data itself, waits until both the save and that data are
 * ready, and then enters a chosen level.
 */
#include "framework/startup/StartComponents.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "engine/core/Preferences.h"
#include "framework/loop/GameSystem.h"
#include "framework/loop/MainLoop.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/startup/GameMgr.h"
#include "guides/GuideHelper.h"

namespace Game {
namespace {

// Up to this id a level is played alone; from 90000 on the preference decides the mode.
constexpr int kLastArcadeId = 89999;
constexpr int kTestStake = 100;

// A number out of range becomes the nearest choice, so `Enum` has to run from 0 to `last` without
// gaps.
template <class Enum>
Enum ReadChoice(std::string_view key, Enum last) {
    return static_cast<Enum>(std::clamp(Preferences::GetInt(key), 0, static_cast<int>(last)));
}

} // namespace

ENGINE_COMPONENT(StartGame);
ENGINE_COMPONENT(LoadData);
ENGINE_COMPONENT(GameManager);
ENGINE_COMPONENT(GameMenu);

void StartGame::OnFirstFrame() {
    GameMgr::Instance()->StartGame();
}

void LoadData::OnFirstFrame() {
    GuideHelper::activeGuide() = false;
    GameSystem::Instance()->Init();
    MainLoop::Init();
    GameMgr::Instance()->StartGame();
    DataInfoManager::Instance()->Init();
    StartRoutine(EnterWhenReady());
}

Routine LoadData::EnterWhenReady() {
    // Either can be ready first, so both are asked again in each frame.
    while (!GameMgr::Instance()->CanEnterGame || !DataInfoManager::Instance()->IsDone()) {
        co_await NextFrame();
    }
    const int levelId = Preferences::GetInt("RunEditLevel");
    if (const std::optional<LevelInfo> level = DataInfoManager::Instance()->GetLevelData(levelId, true)) {
        EnterLevel(*level);
    } else {
        Log::Error("the preference RunEditLevel names {}, which has no layout", levelId);
    }
}

void LoadData::EnterLevel(const LevelInfo& level) {
    const GameMode mode =
        level.id > kLastArcadeId ? ReadChoice("Editor_PlayMode", GameMode::PlayForGuid) : GameMode::PlayAlone;
    if (mode == GameMode::PlayWithNetPlayer) {
        GamePlayData::Get() = {
            .matchedAIType = ReadChoice("Editor_AIType", AIType::High),
            .player1_Coin = kTestStake,
            .player2_Coin = kTestStake,
            .player2_Name = "Test",
            .player2_PortraitSpriteName = "玩家头像1",
        };
    }
    // Level and mode are stored before the scene is loaded, so that they are in place whenever it
    // starts.
    DataMgr::Instance()->SetGameLevelInfo(level);
    GlobalData::Get().playMode = mode;
    SceneLoader::LoadScene(SceneType::Game);
}

} // namespace Game
