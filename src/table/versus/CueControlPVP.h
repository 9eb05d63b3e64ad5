#pragma once

#include "table/cue/CueController.h"
#include "table/versus/CuePVPData.h"

namespace Game {

/// Runs a table under the house rules of eight-ball, for two players with a turn timer.
class CueControlPVP : public CueController {
public:
    void OnCreated() override;
    void OnFrame() override;

    CuePVPData& PVPData() { return pvpData; }
    /// False while the turn belongs to a player who is not at this device.
    bool IsOwnDesk() const;

    // The course of a match: CueControlPVP.cpp.

    /// After `Init`, exactly one of the other three seats the players.
    void Init(CueControllerData& data) override;
    void InitWithAIPlayer();
    void InitWithPlayer();
    void InitWithNetPlayer();
    void InitBall(const LevelInfo& levelInfo) override;

    void OnStartRound(int round) override;
    void OnShotCue() override;
    void OnBallHitEnter(BallController& ball, const Ref<BallController>& collisionBall,
                        std::string_view layerName) override;
    void BallInHoleCallBack(BallController& ballController, HolleController& hc) override;
    void OnNextRound() override;
    /// `isWin` is player 1's result. A game that has ended stays as it ended.
    void ForceGameEnd(bool isWin) override;
    /// Restores the balls alone.
    void GoBackLastCueState(int round, bool isFoul) override;

    void StepAI();
    Routine StartAI();
    void StopAI();
    void SetPVPBase(PVPBase& pvpbase) const;

    // Judging a shot: CueControlPVPRules.cpp.

    void OnRoundMoment() override;
    bool CheckGameEnd() override;
    bool IsTargetBall(int ballid) const override;

    // Ball in hand and the markers: CueControlPVPHand.cpp.

    Ref<BallController> TouchBeginDispatcher(Vec3 curTouch) override;
    void TouchMoveDispatcher(Vec3 lastTouch, Vec3 curTouch) override;
    void TouchEndDispatcher(Vec3 curTouch) override;
    using CueController::OnMoveMainBall;
    void OnMoveMainBall(Vec3 lastTouch, Vec3 curTouch) override;
    void ShowHandEff(bool isShow) override;
    void UpdateHandEff() override;
    void ShowMoveBallEff() override;
    void HideMoveBallEff() override;
    void showTargetBallEff(const Ref<BallController>& hitBall) override;
    void ControleCueLookAtMinBall() override;

private:
    CuePlayer& Shooter() const { return *pvpData.currentPlayer; }
    CuePlayer& OtherPlayer() const;
    void SeatPlayers(GameMode mode, std::string firstName, std::string secondName, int breaker);
    void ResetTime();
    void ResetBallHitWallDict();
    void DeclareWinner(const CuePlayer& winner);
    void ReportGameEnd() const;

    /// `target_bcs` are the solids and the black that fell; `notarget_bcs` the stripes and the cue ball.
    void JudgeBreak(const BallList& target_bcs, const BallList& notarget_bcs);
    bool CheckOpenFoul();
    bool CheckOpenHitOwner(const BallList& target_bcs, const BallList& notarget_bcs) const;
    bool CheckFoul(const BallList& target_bcs, const BallList& notarget_bcs);
    bool CheckNoTargetInHoleAndNoTouchWall(const BallList& target_bcs, const BallList& notarget_bcs) const;
    bool CheckHitOwner(const BallList& target_bcs, const BallList& notarget_bcs);
    bool CheckBallGroup(const BallList& target_bcs, const BallList& notarget_bcs);
    void ChangeOwner();
    void AddTip(const std::string& text);
    void OnGameTip();

    void ResetMainBall();
    void PushMainBallClear();
    void FreeMainBall();
    void LetGoOfMainBall();
    void ShowMarker(const Ref<SceneObject>& marker);

    CuePVPData pvpData;
    bool isChangeOwner = false;    ///< The turn passed at the last judgement.
    std::map<int, Tween> m_Pulses; ///< By the marker's instance id.
};

} // namespace Game
