/*
 * Runs the practice match: rounds start tutorial steps, aim-line events go on to the multiplayer
 * window, and the end of the game leads back to the lobby after a delay. The state moves from Win
 * or Lose to Exit when the level is left.
 */
#include "guides/GuideGameListener.h"

#include "framework/scenes/LobbyScene.h"
#include "guides/GuideHelper.h"
#include "match/GameHelper.h"
#include "match/hud/GamePlayMultiWindow.h"
#include "table/GameEvents.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

void GuideGameListener::OnStartRound(const GameRoundInfo& roundInfo) {
    constexpr int kFirstBallLesson = 20026;
    constexpr int kBlackBallLesson = 20028;
    // Round 1 asks for 20026, rounds 2 and 3 both for 20028. The repeat is harmless, because the
    // manager skips a step it has on record.
    GuideHelper::PlayGuide(roundInfo.Round == 1 ? kFirstBallLesson : kBlackBallLesson);
}

void GuideGameListener::OnShowAimLine(bool isShow) {
    UIManager::Instance()->GetWindow<GamePlayMultiWindow>()->SetBallAimLineActive(isShow);
}

void GuideGameListener::OnDrawAimLine(const IBallAimData& data) {
    UIManager::Instance()->GetWindow<GamePlayMultiWindow>()->SetBallAimLineData(data);
}

void GuideGameListener::OnGameEnd(const LevelEndInfo& info) {
    GameListener::OnGameEnd(info);
    m_CurrentGameState = info.isWin ? GameState::Win : GameState::Lose;
    CallAfter(this, Seconds(kEndDelay), [this] { ExitLevel(); });
}

void GuideGameListener::ExitLevel() {
    m_CurrentGameState = GameState::Exit;
    SceneLoader::LoadSceneWithData(SceneType::Lobby, LobbyScene::DataFor(LobbyScene::ShowType::GameMatch));
}

void GuideGameListener::ResetLevel() {
    GameHelper::StartGameWithGameMode(GameMode::PlayForGuid);
}

} // namespace Game
