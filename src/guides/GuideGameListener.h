#pragma once

#include "match/listeners/GameListener.h"

namespace Game {

/// The practice match that comes once before a player's first versus game. However it ends, it leads to the
/// set-up of the mode that the player chose.
class GuideGameListener final : public GameListener {
public:
    void AskLeaveGame(bool /*animate*/, bool pauseGame) override { AskLeaveWithMessageBox(pauseGame); }
    void ExitLevel() override;
    void ResetLevel() override;

private:
    void OnGameEnd(const LevelEndInfo& info) override;
    void OnStartRound(const GameRoundInfo& roundInfo) override;
    void OnGameRound(const GameRoundInfo& /*roundInfo*/) override { AnnounceRoundEnd(); }
    void OnShowAimLine(bool isShow) override;
    void OnDrawAimLine(const IBallAimData& data) override;
};

} // namespace Game
