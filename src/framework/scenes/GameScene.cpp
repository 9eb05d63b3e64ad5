/*
 * Connects a match to the scene's life. The listener is made on creation from the current play
 * mode; the scene start then shows the window for that mode and sets the game going. From there on
 * the scene only passes events to the listener: going to the background and the back key become a
 * question about leaving, and once the match is won or lost the key goes to the result window
 * instead.
 */
#include "framework/scenes/GameScene.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "framework/scenes/SceneMgr.h"
#include "framework/sound/SoundDefine.h"
#include "framework/sound/SoundManager.h"
#include "guides/GuideHelper.h"
#include "match/end/GameLoseReliveWindow.h"
#include "match/end/GameLoseWindow.h"
#include "match/end/GameWinWindow.h"
#include "match/hud/GamePlayMultiWindow.h"
#include "match/hud/GamePlaySingleWindow.h"
#include "match/listeners/GameListener.h"
#include "match/pause/Confirmations.h"
#include "match/score/NumEffWindow.h"
#include "services/network/GameNetworkChecker.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

/// True if that window is shown. It gets the back key unless it is locked.
template <class Window>
bool OfferBackKey() {
    const Ref<Window> window = UIManager::Instance()->GetWindow<Window>(false, false);
    if (!window || !window->IsShown()) {
        return false;
    }
    if (!window->IsLock()) {
        // A locked window ignores the key but still counts as having taken it, so the caller
        // offers it to no other window.
        window->OnClickAndroidBack();
    }
    return true;
}

} // namespace

Ref<GameListener> GameScene::CurrentListener() {
    const Ref<GameScene> scene = SceneMgr::Instance()->currentScene().As<GameScene>();
    return scene ? scene->gameListener() : nullptr;
}

void GameScene::OnCreated() {
    BaseScene::OnCreated();
    // Made here rather than at the start, because the pause and back-key handlers use it without a
    // null check.
    m_GameListener = GameListener::Create(sceneObject(), GlobalData::Get().playMode);
    m_NetworkChecker = sceneObject()->AddComponent<GameNetworkChecker>();
    const Ref<UIManager> windows = UIManager::Instance();
    windows->PreLoadWindow<NumEffWindow>();
    windows->PreLoadWindow<GoBackToLastRoundWindow>();
    windows->PreLoadWindow<Quit_or_Reset_RemindWindow>();
}

void GameScene::OnSceneStart(const std::optional<SceneContextData>& /*data*/) {
    GlobalData& global = GlobalData::Get();
    if (global.playMode == GameMode::PlayAlone) {
        global.last_played_levelId = DataMgr::Instance()->GameLevelInfo().value().id;
        UIManager::Instance()->ShowWindow<GamePlaySingleWindow>();
    } else {
        UIManager::Instance()->ShowWindow<GamePlayMultiWindow>();
    }
    CrossFadeMusic(SoundDefine::BGM_Game);
    // Comes last, so the game starts with its window already requested.
    m_GameListener->StartGame();
}

void GameScene::OnAppPause(bool paused) {
    const GlobalData& global = GlobalData::Get();
    const bool isAdvert = global.isIn_AdvertisementVideo || global.isIn_InterstitialAD;
    // A video or interstitial advert can send the app to the background as well, and must not
    // raise the question.
    if (paused && global.showRemindDialogWhenGameGoBackground && !isAdvert) {
        m_GameListener->AskLeaveGame(false, true);
    }
}

void GameScene::OnAndroidBackDown() {
    switch (m_GameListener->CurrentGameState()) {
    case GameListener::GameState::Playing:
        m_GameListener->AskLeaveGame(true, true);
        break;
    case GameListener::GameState::Win:
        OfferBackKey<GameWinWindow>();
        break;
    case GameListener::GameState::Lose:
        // The first window shown ends the search: with the relive window hidden and the lose
        // window shown but locked, the try-again window is not asked.
        if (!OfferBackKey<GameLoseReliveWindow>() && !OfferBackKey<GameLoseWindow>()) {
            OfferBackKey<GameLoseTryAgainWindow>();
        }
        break;
    case GameListener::GameState::Exit:
        break;
    }
}

void GameScene::OnDestroyed() {
    BaseScene::OnDestroyed();
    GuideHelper::ClearRecord();
    if (const Ref<SoundManager> sound = SoundManager::InstanceNotAutoCreate()) {
        sound->StopBGM(true);
    }
}

} // namespace Game
