/*
 * Links the table's events to the rest of the game while a match runs. Create picks the listener
 * class for the game mode, OnCreated subscribes to the table, and StartGame then sets the table
 * going. Some events are passed on as messages, such as the end of the game and the enabling of
 * the cue, so that their receivers need no link to the table. Other methods are short ways to the
 * table that do nothing or return null when it does not exist. The rest serve the countdown and
 * the question before leaving.
 */
#include "match/listeners/GameListener.h"

#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/loop/GameSystem.h"
#include "framework/messages/EGameEndMsg.h"
#include "framework/sound/SoundManager.h"
#include "guides/GuideGameListener.h"
#include "match/MatchInfo.h"
#include "match/listeners/MultiPlayerGameListener.h"
#include "match/listeners/SinglePlayerGameListener.h"
#include "match/pause/GameMenuWindow.h"
#include "table/GameResponse.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kOpeningTicks = 3;
constexpr int kClosingTicks = 10;

constexpr int kWordLeave = 57;
constexpr int kWordPlayOn = 58;
constexpr int kWordLeaveQuestion = 78;

} // namespace

// The result is null without an object or for a mode that is not listed, so callers have to check
// it.
Ref<GameListener> GameListener::Create(const Ref<SceneObject>& object, GameMode playMode) {
    if (!object) {
        return nullptr;
    }
    switch (playMode) {
    case GameMode::PlayAlone:
        return object->AddComponent<SinglePlayerGameListener>();
    case GameMode::PlayWithAI:
    case GameMode::PlayWithPlayer:
    case GameMode::PlayWithNetPlayer:
        return object->AddComponent<MultiPlayerGameListener>();
    case GameMode::PlayForGuid:
        return object->AddComponent<GuideGameListener>();
    default:
        return nullptr;
    }
}

void GameListener::OnCreated() {
    // The table must exist before a listener is created, since it is dereferenced here.
    GameResponse& table = *GameResponse::Instance();
    table.OnGameInit.Add(this, &GameListener::OnGameInit);
    table.OnGameEnd.Add(this, &GameListener::OnGameEnd);
    table.OnChangeQueue.Add(this, &GameListener::OnChangeQueue);
    table.OnsetParams.Add(this, &GameListener::OnsetParams);
    table.EnableMoveCue.Add(this, &GameListener::OnEnableMoveCue);
    table.DisableMoveCue.Add(this, &GameListener::OnDisableMoveCue);
    table.OnTimeUpdate.Add(this, &GameListener::OnTimeUpdate);
    table.OnStartRound.Add(this, &GameListener::OnStartRound);
    table.OnGameRound.Add(this, &GameListener::OnGameRound);
    table.OnBallInHole.Add(this, &GameListener::OnBallInHole);
    table.OnGameFallBack.Add(this, &GameListener::OnGameRefreshFallBack);
    table.OnShowLineAndSphere.Add(this, &GameListener::OnShowAimLine);
    table.OnDrawLineAndSphere.Add(this, &GameListener::OnDrawAimLine);
}

void GameListener::StartGame() {
    // The state changes before the table starts, so that events raised during the start already
    // find the game in play.
    m_CurrentGameState = GameState::Playing;
    const GameMode mode = GlobalData::Get().playMode;
    // The matched opponent's type counts in network play, and the other modes start the table with
    // AIType::Low.
    GameResponse::Instance()->StartRovOdoz(
        mode, mode == GameMode::PlayWithNetPlayer ? GamePlayData::Get().matchedAIType : AIType::Low);
}

// The pointer belongs to the table and is null without one.
const GameRuntimeInfo* GameListener::GetGameRuntimeInfo() {
    const Ref<GameResponse> table = GameResponse::Instance();
    return table ? table->GetGameRuntimeInfo() : nullptr;
}

void GameListener::SetAutoLookAtBall(bool enable) {
    if (const Ref<GameResponse> table = GameResponse::Instance()) {
        table->SetAutoLookAtBall(enable);
    }
}

void GameListener::SetCueControlEnabel(bool enable) {
    if (const Ref<GameResponse> table = GameResponse::Instance()) {
        table->SetCueEnabel(enable);
    }
}

Ref<SceneObject> GameListener::GetCurrentAwardHole() {
    const Ref<GameResponse> table = GameResponse::Instance();
    return table ? table->GetDoubleGoldHolle() : nullptr;
}

Ref<SceneObject> GameListener::GetBallHole(int holdId) {
    const Ref<GameResponse> table = GameResponse::Instance();
    return table ? table->GetHoleById(holdId) : nullptr;
}

void GameListener::OnGameEnd(const LevelEndInfo& info) {
    // The message gathers the mode, level, outcome and remaining balls while the match data is at
    // hand, so receivers do not have to ask the table for them.
    EGameEndMsg message(MessageType::OnGameEnd, this);
    message.gameMode = GlobalData::Get().playMode;
    message.levelId = GetCurrentLevelId();
    message.isWin = IsCurrentPlayerWin(info);
    message.hasRelived = HasAlreadyRelived();
    message.remainBallsId = BallIds(info.ballControllers);
    message.Send();
}

void GameListener::OnEnableMoveCue() {
    MessageEvent::SendMsg(MessageType::EnableMoveCue);
}

void GameListener::OnDisableMoveCue() {
    MessageEvent::SendMsg(MessageType::DisableMoveCue);
}

bool GameListener::IsCurrentPlayerWin(const LevelEndInfo& endInfo) const {
    return endInfo.isWin;
}

void GameListener::AnnounceRoundEnd() {
    MessageEvent::SendMsg(MessageType::ResetBallHitPoint);
    SoundManager::Instance()->PlaySound2D(SoundDefine::TurnEnd);
}

void GameListener::PlayCountdownSound(int remainSeconds, int passSeconds) {
    // In a turn of 30 seconds the sound plays at 1 to 3 seconds passed and at 10 to 1 seconds
    // left. Zero is silent at both ends. In a short turn the two ranges can overlap, but a call
    // still plays the sound once.
    if ((remainSeconds >= 1 && remainSeconds <= kClosingTicks) ||
        (passSeconds >= 1 && passSeconds <= kOpeningTicks)) {
        SoundManager::Instance()->PlaySound2D(SoundDefine::Countdown);
    }
}

void GameListener::EndQuestionPause(bool pauseGame) {
    // The game resumes if this question paused it and the menu does not hold a pause of its own.
    // Otherwise closing the question would set the game running behind the open menu.
    if (pauseGame && !GameMenuWindow::IsHoldingPause()) {
        GameSystem::Instance()->ResumeGame();
    }
}

void GameListener::AskLeaveWithMessageBox(bool pauseGame) {
    const auto word = &LocalizationManager::GetWordMsgByID;
    const auto playOn = [pauseGame] { EndQuestionPause(pauseGame); };
    const auto leave = [this, pauseGame] {
        // The pause is ended before the level is left, so that it does not outlast the question.
        EndQuestionPause(pauseGame);
        ExitLevel();
    };
    // The OK button means playing on and the cancel button means leaving. The leave callback uses
    // this listener and is therefore wrapped in WhileAlive, while the other one holds nothing but
    // a flag.
    const bool isAsked = MessageBox::Show({.content = word(kWordLeaveQuestion),
                                           .okText = word(kWordPlayOn),
                                           .cancelText = word(kWordLeave),
                                           .onOkClick_later = playOn,
                                           .onCancelClick_later = WhileAlive(this, leave)});
    // The game is paused just when the box was really shown. Without a box there would be no
    // button to end the pause.
    if (isAsked && pauseGame) {
        GameSystem::Instance()->PauseGame();
    }
}

} // namespace Game
