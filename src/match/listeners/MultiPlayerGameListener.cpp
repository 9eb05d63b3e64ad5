/*
 * Turns the events of a versus match into calls on the two-sided heads-up window. Players are told
 * apart by whether they are local: the local one is shown on the left, anyone else on the right.
 * The start of a round stores the shooter's side in `m_CurrentPlayerIndex`, time updates use it,
 * and the end of the round sets it back to nobody. When the match ends, the state is settled from
 * the local player's result first, and the result window and its sound follow after a delay.
 */
#include "match/listeners/MultiPlayerGameListener.h"

#include "data/GlobalData.h"
#include "framework/scenes/LobbyScene.h"
#include "framework/sound/SoundManager.h"
#include "match/GameHelper.h"
#include "match/hud/GamePlayMultiWindow.h"
#include "match/versus/GameWinMultiWindow.h"
#include "table/GameEvents.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

Ref<GamePlayMultiWindow> Display() {
    return UIManager::Instance()->GetWindow<GamePlayMultiWindow>();
}

// A null player counts as the right side, the same as an opponent.
int IndexOf(const CuePlayer* player) {
    return player != nullptr && player->IsLocalPlayer() ? GamePlayMultiWindow::kLeft
                                                        : GamePlayMultiWindow::kRight;
}

// The pointer is borrowed from `record`, so it must not be kept beyond it. Null means that the
// record lists no local player.
const CuePlayer* LocalPlayer(const PVPBase& record) {
    for (const auto& [id, player] : record.Players) {
        if (player->IsLocalPlayer()) {
            return player.get();
        }
    }
    return nullptr;
}

// A player without a target list leaves that side of the display as it is; a list that exists but
// is empty is still passed on.
void RefreshAllPlayerTargetBalls(const CuePlayerDict& players) {
    for (const auto& [id, player] : players) {
        if (const std::optional<std::vector<int>> targets = player->GetLeftTargets()) {
            Display()->UpdateTargetBall(*targets, IndexOf(player.get()));
        }
    }
}

} // namespace

void MultiPlayerGameListener::ExitLevel() {
    m_CurrentGameState = GameState::Exit;
    if (GlobalData::Get().playMode == GameMode::PlayWithNetPlayer) {
        SceneLoader::LoadSceneWithData(SceneType::Lobby,
                                       LobbyScene::DataFor(LobbyScene::ShowType::GameMatchNet));
    } else {
        SceneLoader::LoadScene(SceneType::Lobby);
    }
}

void MultiPlayerGameListener::ResetLevel() {
    GameHelper::StartGameWithGameMode(GameMode::PlayWithAI);
}

// Without a local player in the record the state keeps its earlier value. The delayed call
// captures `info` by value, since the reference may be gone by the time it runs.
void MultiPlayerGameListener::OnGameEnd(const LevelEndInfo& info) {
    GameListener::OnGameEnd(info);
    if (const CuePlayer* player = LocalPlayer(info)) {
        m_CurrentGameState = player->IsWin() ? GameState::Win : GameState::Lose;
    }
    CallAfter(this, Seconds(kEndDelay), [this, info] {
        UIManager::Instance()->ShowWindow<GameWinMultiWindow>(UIWindowContextData().With("info", info));
        SoundManager::Instance()->PlaySound2D(m_CurrentGameState == GameState::Win ? SoundDefine::WinGame
                                                                                   : SoundDefine::LoseGame);
    });
}

void MultiPlayerGameListener::OnStartRound(const GameRoundInfo& roundInfo) {
    m_CurrentPlayerIndex = IndexOf(roundInfo.CurrentPlayer());
    Display()->SetCurrentRoleTurn(m_CurrentPlayerIndex);
    // The table reported the full time just before, while it was nobody's turn yet.
    Display()->GetRoleStatus(m_CurrentPlayerIndex)->SetTimeProgress(1);
    RefreshAllPlayerTargetBalls(roundInfo.Players);
}

void MultiPlayerGameListener::OnTimeUpdate(int remainSeconds, int passSeconds) {
    Display()->SetRemainTime(remainSeconds, m_CurrentPlayerIndex);
    const GameMode mode = GlobalData::Get().playMode;
    // With two players at one table the countdown sounds for both. Against the computer it sounds
    // in the left side's turn, and in the remaining mode not at all.
    if (mode == GameMode::PlayWithPlayer ||
        (mode == GameMode::PlayWithAI && m_CurrentPlayerIndex == GamePlayMultiWindow::kLeft)) {
        PlayCountdownSound(remainSeconds, passSeconds);
    }
}

void MultiPlayerGameListener::OnGameRound(const GameRoundInfo& /*roundInfo*/) {
    m_CurrentPlayerIndex = GamePlayMultiWindow::kNobody;
    Display()->SetCurrentRoleTurn(m_CurrentPlayerIndex);
    AnnounceRoundEnd();
}

// Both sides are told of the ball, whoever potted it, because the same ball can matter to either
// list.
void MultiPlayerGameListener::OnBallInHole(const BallInHoleInfo& info) {
    for (const auto& [id, player] : info.Players) {
        if (const std::optional<std::vector<int>> targets = player->GetLeftTargets()) {
            Display()->BallIsInHole(info.BallId, *targets, IndexOf(player.get()));
        }
    }
}

void MultiPlayerGameListener::OnShowAimLine(bool isShow) {
    Display()->SetBallAimLineActive(isShow);
}

void MultiPlayerGameListener::OnDrawAimLine(const IBallAimData& data) {
    Display()->SetBallAimLineData(data);
}

// A record without a local player counts as not won.
bool MultiPlayerGameListener::IsCurrentPlayerWin(const LevelEndInfo& endInfo) const {
    const CuePlayer* player = LocalPlayer(endInfo);
    return player != nullptr && player->IsWin();
}

} // namespace Game
