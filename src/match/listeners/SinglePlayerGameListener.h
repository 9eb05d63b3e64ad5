#pragma once

#include "match/listeners/GameListener.h"

namespace Game {

/// Follows an arcade level.
class SinglePlayerGameListener final : public GameListener {
public:
    bool CanGoBackLastCueState() const override;
    bool GoBakLastCueState() override;
    bool Relive() override;
    void AskLeaveGame(bool animate, bool pauseGame) override;
    void AskResetGame(bool animate, bool pauseGame) override;
    void ExitLevel() override;
    void ResetLevel() override;
    bool HasAlreadyRelived() const override { return m_HasRelived; }
    int GetCurrentLevelId() const override;

private:
    void OnGameEnd(const LevelEndInfo& info) override;
    void OnStartRound(const GameRoundInfo& roundInfo) override;
    void OnTimeUpdate(int remainSeconds, int passSeconds) override;
    void OnGameRound(const GameRoundInfo& roundInfo) override;
    void OnBallInHole(const BallInHoleInfo& info) override;
    void OnGameRefreshFallBack(const LevelInfo& table) override;
    void OnShowAimLine(bool isShow) override;
    void OnDrawAimLine(const IBallAimData& data) override;

    /// What to do when the stars that carry this score arrive.
    Action AwardScore(int score, int starCount);

    /// Shows this score now, and makes the stars that are still in flight worthless.
    void CorrectScore(int score);

    void PlayWinSequence(const LevelEndInfo& info);
    static void Ask(std::string_view type, bool animate, bool pauseGame, Action onConfirm);

    bool m_HasRelived = false;
    int m_AwardedScore = 0; ///< What the display will show once all stars have arrived.
    int m_Corrections = 0;
};

} // namespace Game
