#pragma once

#include "match/IBallAimData.h"
#include "table/GameMode.h"
#include "table/cue/CueControllerData.h"

#include <initializer_list>

namespace Game {

class GameResponse;

/// Runs a table under the arcade rules; `CueControlPVP` replaces them with eight-ball. Its scene object is
/// the cue's rig, which stands on the cue ball. The state is in `CueControllerData`.
///
/// A round goes: `OnStartRound`, aiming, `CheckShotCue`, the stroke, the balls roll and drop
/// (`BallInHoleCallBack`), all rest, `OnRoundMoment`, and then `OnNextRound` unless the game has ended.
class CueController : public EngineComponent {
public:
    static constexpr int tableWidth = 32;
    static constexpr int tableHigh = 16;

    CueControllerData& Data() const { return *cueControllerData; }

    void OnActivated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    // Setting up: CueControllerSetUp.cpp.

    /// Builds the balls of the level that was entered, or else of those placed in the scene.
    virtual void Init(CueControllerData& data);
    virtual void InitBall(const LevelInfo& levelInfo);
    void InitGameDataFromeSaveProgress(const LevelInfo& gpInfo);

    Ref<HolleController> GetHoleById(int holeId) const;
    Ref<Target> GetTargetById(int holeId) const;
    /// Whether a ball at (x, z) lies wholly on the cloth.
    bool IsInerTable(float x, float z) const;

    // The shot: CueControllerShot.cpp.

    /// Strikes with the present pull-back. False if that is too slight or no shot can be played now.
    bool CheckShotCue();
    void ShotCue();
    virtual void OnShotCue();
    /// The launch velocity and spin, and the velocities after the contact that the aim meets.
    void CalculateBallVelocity();

    /// Every frame: the watch for rest, and the cue's pull-back while the balls rest.
    void InMove();
    void OnControlCue();
    void CheckAllIsSleeping();
    void SetOnChengSleeping() { Data().oldAllIsSleeping = Data().allIsSleeping; }
    /// Takes the bodies from the resting balls.
    void OnShowLineAndSphere();
    void ShowLineAndSphere(bool /*isFirst*/) { OnShowLineAndSphere(); }
    /// The aim line is drawn by the overlay, so these have nothing left to do.
    void OnShowLineAndSphereFirstTime() {}
    void OnDrawLinesAndSphere() {}
    void HideLineAndSphere() {}
    void OnHideLineAndSphere() {}

    void ShowCue(bool show);
    /// Hides the aim and, without a fade, the cue.
    void PutCueAway();
    void ShowCueTouchUI(bool show);
    bool isCanDrawLineAndSphere() const;
    void ClearBallEff();

    void ActiveMainBall_AndTargetBall();
    /// Gives a body to every resting ball but these.
    void ActiveOther(std::initializer_list<int> IDs);
    Routine AwakeSphereCollider();

    void OnPlayCueSound(float volume) const;
    void OnPlayBallSound(float volume) const;
    static void PlaySound(std::string_view ac, float volume = 1);

    // Aiming: CueControllerAim.cpp and CueControllerPrediction.cpp. Touches are screen points.

    /// Returns the ball under the finger.
    virtual Ref<BallController> TouchBeginDispatcher(Vec3 curTouch);
    virtual void TouchMoveDispatcher(Vec3 lastTouch, Vec3 curTouch);
    virtual void TouchEndDispatcher(Vec3 curTouch);
    void SetTouchCueLookDir(bool needLockDir, bool clockwise);
    /// 1 if the finger goes clockwise round the cue ball, -1 if the other way, else 0.
    int GetFingerClockWise(Vec3 lastPos, Vec3 curPos) const;
    /// Long aims turn slowly and short ones fast.
    float CalculateCueMoveAngle(float angle, bool IsHitBall) const;

    /// Turns the cue by a drag, predicts and publishes. These return the id of the ball aimed at, or -1.
    /// They leave a running shot alone.
    int MyDrawLineAndSphere(Vec3 LastTouchPos, Vec3 curTouchPos, bool isPrice);
    int RedrawAim() { return MyDrawLineAndSphere(Vec3(0), Vec3(0), false); }
    int SetCueForward(Vec3 dir);
    void SetCueRotation(Quat q, bool isLocal);

    virtual void ControleCueLookAtMinBall();
    void ControleCueLookAtTargetBall(const Ref<BallController>& target);
    Vec3 GetTargetBallDir(int targetID, int targetHoleID) const;

    /// What the aim meets, without changing anything. Both stay empty if it meets nothing.
    void CalculateHitBall(Ref<BallController>& hitbc, Vec3& collisionPos) const;
    /// Plans the contact after the first cushion of a bank shot.
    void setAfterReboundBallVelocity(Vec3 currentVelocity, Vec3 hitNormal);
    /// Rougher predictions that publish nothing.
    Ref<BallController> CalculateSightLength();
    bool CalculateBallShot();

    /// Marks the balls that may be potted, unless the aim is on one of them.
    void ShowTargetBallEff();
    virtual void showTargetBallEff(const Ref<BallController>& hitBall);
    virtual void hideTargetBallEff();

    // Ball in hand, which only versus matches have.

    virtual void OnMoveMainBall(Vec3 /*lastTouch*/, Vec3 /*curTouch*/) {}
    /// Carrying the cue ball to a spot over `time` seconds; the opponent does that itself.
    virtual void OnMoveMainBall(Vec3 /*mainPos*/, float /*time*/) {}
    virtual void ShowMoveBallEff() {}
    virtual void HideMoveBallEff() {}
    virtual void ShowHandEff(bool /*isShow*/) {}
    virtual void UpdateHandEff() {}

    // The rules: CueControllerRules.cpp.

    virtual void OnStartRound(int round);
    virtual void OnRoundMoment();
    virtual void OnNextRound();
    /// Also runs the clock of a timed level for one frame.
    virtual bool CheckGameEnd();
    virtual void ForceGameEnd(bool isWin);
    virtual bool IsTargetBall(int ballid) const;
    virtual void BallInHoleCallBack(BallController& ballController, HolleController& hc);
    virtual void OnBallHitEnter(BallController& /*ball*/, const Ref<BallController>& /*collisionBall*/,
                                std::string_view /*layerName*/) {}

    bool IsAllPureBallInHole() const;
    int CalculateEndScore() const;
    int CalculateStart();
    bool CheckBallInHoleByRound(int round) const;
    bool CheckComboCue(int round) const { return CheckBallInHoleByRound(round); }
    /// Whether the ball's number follows that of one potted in the last round.
    bool CheckComboBall(const BallController& bc) const;
    bool CheckDoubleGoldHole(int holeId) const;
    Ref<SceneObject> GetDoubleGoldHolle() const;

    // Snapshots: CueControllerSnapshots.cpp.

    virtual void SaveRound(int round);
    std::optional<LevelInfo> SaveProgress(int round) const;
    /// With `isFoul` only the balls go back, not the score, the misses or the clock.
    virtual void GoBackLastCueState(int round, bool isFoul);
    void RestartGame();
    /// Moves a ball that was put back until it stands free on the cloth.
    void fixedAwakeBall(BallController& bc) const;

    /// A text of the word table; empty if it is missing.
    static std::string Word(int id);
    static std::string Word(int id, std::string_view argument);

    AIType aiType = AIType::normal;

protected:
    static GameResponse& Facade();

    void LookAtTargetBall();
    /// Of `balls`, the lowest-numbered one on the table that `accept` takes.
    static Ref<BallController> LowestBall(const BallList& balls, const std::function<bool(int)>& accept);

    /// Files a pocketed ball under this round, and starts its event record.
    BallInHoleInfo RecordPocketed(BallController& ball, const HolleController& pocket);
    GameRoundInfo RoundInfo(int cueNumber) const;

    /// Puts the balls back as that round began; null, with a log line, if there is no such snapshot.
    const LevelInfo* RestoreBalls(int round);
    void PutBack(BallController& ball, float x, float z) const;
    /// The nearest other ball on the table, if it is within `distance` of `place`.
    Ref<BallController> BallNear(const BallController& ball, Vec3 place, float distance) const;
    /// The room between centres that a ball is given when it is put down.
    float FreeDistance() const;

private:
    void InitOrigiBall();
    Ref<BallController> GetBall(int Id, Vec3 Pos, int BallType);
    void AddBall(int id, Vec3 position, int type);
    void CheckWhiteBall();
    void AttachController();
    void PreLoadEff() const;

    void FirstStart();
    void ReadHitPoint();
    void UpdateShotCue();
    Routine WaitAndShowLineAndSphere(bool isFirst);
    Routine WaitWhenAllIsSleeping();

    void CalculateCuePivotLookAt(Vec3 lastTouchPos, Vec3 curTouchPos, bool isPrecise);
    void LookAtTargetDraw(const BallController& target);
    Vec3 AimDirection() const;
    std::optional<RaycastHit> CastAim(float radii) const;
    Vec3 GhostAt(const RaycastHit& hit) const;
    void CalculateLaunch(float speed);
    void CalculateSphereCast();
    void DrawAmiLine();

    bool IsShotLevel() const;
    bool IsTimeLevel() const;
    int DoubleHoleId() const;
    int ScoreBall(const BallController& ball, HolleController& pocket);
    void CheckDoubleHoleAndBallInRound();
    void ClearDoublHoleEff();
    void OnComboAudio(bool isReset);
    bool CheckFoul(int round);
    void Punishment();
    bool RunClock();
    void ReportTime() const;
    void FinishGame();

    /// -1 for a table without settings.
    int LevelId() const;
    const LevelInfo* Snapshot(int round) const;
    /// That round's balls with the counters as they stand now.
    LevelInfo PresentCounters(int round) const;
    void UpdateUI(const LevelInfo& gpInfo) const;
    void ResetMainAndBlackBall();

    Ref<CueControllerData> cueControllerData;
    bool m_needLockDir = false;
    bool m_clockwise = false;
    std::optional<RaycastHit> firstHit; ///< What the aim meets.
    float ballRadius_factor = 1;        ///< The aim's sphere, in ball radii.
    IBallAimData m_AimData;
    std::string FoulContent;
    std::size_t cur_combo = 0; ///< The next of the combo sounds.
};

} // namespace Game
