/*
 * Turns window and game-end notices into mode counters, analytics events and the win and loss
 * record. Init registers one Listener with UIManager and MessageCenter; from then on a shown
 * window can count as a mode entry, and a finished game counts a play, reports a lost level or
 * updates the streaks. The numbers live in the player's data, and the listener itself holds none.
 */
#include "services/analytics/StatisticsListener.h"

#include "data/DataMgr.h"
#include "framework/messages/EGameEndMsg.h"
#include "framework/messages/MessageCenter.h"
#include "match/versus/GameMatchWindow.h"
#include "menus/levels/LevelListWindow.h"
#include "menus/lobby/LobbyWindow.h"
#include "ui/core/windows/UIManager.h"

namespace Game::StatisticsListener {
namespace {

using namespace StatisticsHelper;

void Count(ModeEnterType type) {
    // Stored first and then read back, so the number sent includes this entry: a stored 4 becomes
    // 5, and 5 is sent.
    SetCounter(type, Counter(type) + 1);
    SendModeEnter(type, Counter(type));
}

bool IsArcadeTarget(int ballId) {
    return IsSolid(ballId) || ballId == kBlackBallId;
}

struct Listener : Object {
    void OnWindowShow(const Ref<BaseWindow>& window) {
        // Null unless the window is a GameMatchWindow, hence the test before each use of gameMode
        // below.
        const Ref<GameMatchWindow> setUp = window.As<GameMatchWindow>();
        if (window.As<LobbyWindow>()) {
            Count(ModeEnterType::mode_select);
        } else if (window.As<LevelListWindow>()) {
            Count(ModeEnterType::mode_arcade);
        } else if (setUp && setUp->gameMode() == GameMode::PlayWithPlayer) {
            Count(ModeEnterType::mode_vs_player);
        } else if (setUp && setUp->gameMode() == GameMode::PlayWithAI) {
            Count(ModeEnterType::mode_vs_ai);
        }
    }

    void OnGameEnd(const MessageEvent& message) {
        const auto& end = dynamic_cast<const EGameEndMsg&>(message);
        // A solo game that was won, or lost after a revival, matches none of the branches and
        // leaves no trace here.
        if (end.gameMode == GameMode::PlayAlone && !end.isWin && !end.hasRelived) {
            SendLevelLose(end.levelId,
                          static_cast<int>(std::ranges::count_if(end.remainBallsId, IsArcadeTarget)));
        } else if (end.gameMode == GameMode::PlayWithAI) {
            Count(ModeEnterType::play_vs_ai);
        } else if (end.gameMode == GameMode::PlayWithPlayer) {
            Count(ModeEnterType::play_vs_player);
        } else if (end.gameMode == GameMode::PlayWithNetPlayer) {
            RecordResult(end.isWin);
        }
    }
};

} // namespace

void Init() {
    Listener* listener = &PerRun<Listener>();
    UIManager::Instance()->onWindowShow.Add(listener, &Listener::OnWindowShow);
    MessageCenter::Instance()->AddListener(MessageType::OnGameEnd, {listener, &Listener::OnGameEnd});
}

int Counter(ModeEnterType type) {
    return Player().GetPlayerLogicCountSumDict(std::string(ModeEnterName(type)));
}

void SetCounter(ModeEnterType type, int count) {
    Player().SetPlayerLogicCountSumDict(std::string(ModeEnterName(type)), count);
}

void RecordResult(bool isWin) {
    PlayerInfo& player = Player();
    const int result = isWin ? S_LastGameRecord_Win : S_LastGameRecord_Lose;
    int& total = isWin ? player.PlayerWinCount : player.PlayerLoseCount;
    int& streak = isWin ? player.PlayerWinConsecutiveCount : player.PlayerLoseConsecutiveCount;
    int& brokenStreak = isWin ? player.PlayerLoseConsecutiveCount : player.PlayerWinConsecutiveCount;

    ++total;
    // Compared before PlayerLastGameRecord is overwritten: a loss after three wins starts the
    // losing streak at 1 and the winning one drops to 0, while a second loss in a row makes it 2.
    streak = player.PlayerLastGameRecord == result ? streak + 1 : 1;
    brokenStreak = 0;
    player.PlayerLastGameRecord = result;
}

} // namespace Game::StatisticsListener
