#pragma once

#include "match/listeners/GameListener.h"

namespace Game {

/// Follows a versus match: against the computer, a second player or the online-style opponent.
class MultiPlayerGameListener final : public GameListener {
public:
    void AskLeaveGame(bool /*animate*/, bool pauseGame) override { AskLeaveWithMessageBox(pauseGame); }
    void ExitLevel() override;
    void ResetLevel() override;

private:
    void OnGameEnd(const LevelEndInfo& info) override;
    void OnStartRound(const GameRoundInfo& roundInfo) override;
    void OnTimeUpdate(int remainSeconds, int passSeconds) override;
    void OnGameRound(const GameRoundInfo& roundInfo) override;
    void OnBallInHole(const BallInHoleInfo& info) override;
    void OnShowAimLine(bool isShow) override;
    void OnDrawAimLine(const IBallAimData& data) override;
    bool IsCurrentPlayerWin(const LevelEndInfo& endInfo) const override;

    int m_CurrentPlayerIndex = -1; ///< The display's index of the shooter; -1 between rounds.
};

} // namespace Game
