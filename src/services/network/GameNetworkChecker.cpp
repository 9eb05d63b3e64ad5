/*
 * Watches the connection during an online match and ends the game when it is lost. Round starts
 * and shots that struck trigger a probe; a failed probe, or more than five seconds in the
 * background, sets `LostConnect` and runs a timed sequence of notices that ends in `ForceGameEnd`.
 * A shorter absence runs the sequence without the loss and just resumes the game. The check state
 * and the single routine handle are shared by these paths, so a new sequence first stops the old
 * one.
 */
#include "services/network/GameNetworkChecker.h"

#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "engine/core/Random.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/loop/GameSystem.h"
#include "services/network/NetworkHelper.h"
#include "table/GameResponse.h"
#include "ui/core/dialogs/NetworkTips.h"

namespace Game {
namespace {

constexpr int kWordChecking = 98;
constexpr int kWordConnectionLost = 99;

constexpr double kLongestAbsence = 5;
constexpr float kShortestCheck = 1;
constexpr float kLongestCheck = 5;
constexpr double kLostNoticeSeconds = 2;

bool IsOnlineMatch() {
    return GlobalData::Get().playMode == GameMode::PlayWithNetPlayer;
}

} // namespace

void GameNetworkChecker::OnCreated() {
    if (!IsOnlineMatch()) {
        return;
    }
    const Ref<GameResponse> table = GameResponse::Instance();
    table->OnStartRound.Add(this, [this](const GameRoundInfo&) { CheckNetwork(); });
    table->OnShot.Add(this, [this](bool struck) {
        if (struck) {
            CheckNetwork();
        }
    });
    table->OnGameEnd.Add(this, [this](const LevelEndInfo&) { OnGameEnd(); });
}

void GameNetworkChecker::OnGameEnd() {
    m_IsOver = true;
    m_Sequence.Stop();
    CloseNotice();
}

/// The notice would outlast the scene.
void GameNetworkChecker::OnDestroyed() {
    if (m_ShowsNotice) {
        NetworkTips::Hide();
    }
}

void GameNetworkChecker::CheckNetwork() {
    // While an answer is awaited the state is `Checking`, so another shot starts no second probe,
    // and after a loss none starts at all.
    if (m_CheckState == CheckState::None || m_CheckState == CheckState::Connect) {
        m_CheckState = CheckState::Checking;
        NetworkHelper::CheckNetAsync({this, &GameNetworkChecker::OnNetResult});
    }
}

/// The periodic probes answer here too, so this may come at any time.
void GameNetworkChecker::OnNetResult(bool reachable) {
    // A late answer must neither open a notice over a finished match nor restart the sequence of a
    // loss.
    if (m_IsOver || m_CheckState == CheckState::LostConnect) {
        return;
    }
    if (reachable) {
        m_CheckState = CheckState::Connect;
    } else {
        StartSequence(true);
    }
}

void GameNetworkChecker::OnAppPause(bool paused) {
    if (!IsOnlineMatch()) {
        return;
    }
    if (paused) {
        m_OutTime = Time::RealNow();
        GameSystem::Instance()->PauseGame();
    } else if (m_IsOver) {
        // With the match over no sequence will follow, so the pause is undone here; otherwise
        // `CloseNotice` does it.
        GameSystem::Instance()->ResumeGame();
    } else if (m_CheckState != CheckState::LostConnect) {
        // Four seconds away show only the checking notice; six count as a loss.
        StartSequence(Time::RealNow() - m_OutTime > kLongestAbsence);
    }
}

/// A new sequence replaces a reconnect that is under way; a loss is final.
void GameNetworkChecker::StartSequence(bool isLost) {
    if (isLost) {
        m_CheckState = CheckState::LostConnect;
    }
    m_Sequence.Stop();
    m_ShowsNotice = true;
    m_Sequence = StartRoutine(ShowNotices(isLost));
}

Routine GameNetworkChecker::ShowNotices(bool isLost) {
    NetworkTips::Show(LocalizationManager::GetWordMsgByID(kWordChecking));
    const float checkSeconds = Random::Range(kShortestCheck, kLongestCheck);
    co_await RealSeconds(checkSeconds);
    if (isLost) {
        NetworkTips::Show(LocalizationManager::GetWordMsgByID(kWordConnectionLost));
        co_await RealSeconds(kLostNoticeSeconds);
    }
    // The handle is dropped before the game is ended, so that a `Stop` from `OnGameEnd` does not
    // act on the routine still running here.
    m_Sequence = {};
    CloseNotice();
    if (isLost) {
        GamePlayData::Get().isNetConnectFailed = true;
        GameResponse::Instance()->ForceGameEnd(false);
    }
}

void GameNetworkChecker::CloseNotice() {
    // The exchange lets only the first of several calls resume the game and hide the notice.
    if (std::exchange(m_ShowsNotice, false)) {
        GameSystem::Instance()->ResumeGame();
        NetworkTips::Hide();
    }
}

} // namespace Game
