#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "table/balls/BallController.h"
#include "table/balls/HolleController.h"
#include "table/opponent/Target.h"

namespace Game {

class CueController;
class CueControllerData;
class CuePlayer;

/// The computer opponent of one player. It finds its shot by geometry and casts alone (CueAISearch.cpp),
/// then turns the cue and strikes as a person would, through the controller (CueAITurn.cpp).
class CueAI {
public:
    /// One object ball sent to one pocket through one aim point.
    struct TargetToHole {
        int id = 0;
        int holeID = 0;
        Ref<HolleController> holleControl;
        Ref<Target> target;
        Ref<BallController> targetbc;
        Vec3 collisionPos{0};   ///< The cue ball's centre at the contact.
        Vec3 wallReboundPos{0}; ///< Its centre at the cushion, in a bank shot.
        Vec3 targetHole{0};
        Vec3 cueBallOrient{0}; ///< From the cue ball to `collisionPos`, of length 1.
        float disToHole = 0;
        float disToMain = 0;
        float inAngle = 0;        ///< The cut.
        Vec3 cueDir{0};           ///< Zero until a direct or banked path is found.
        bool isBlockCase = false; ///< A bank shot.
    };
    using Candidates = std::vector<TargetToHole>;

    /// Where to put the ball in hand, and the shot from there.
    struct Placement {
        Vec3 mainPos{0};
        Vec3 cueDir{0};
        Vec3 aimPoint{0};
        Vec3 targetHole{0};
        Ref<BallController> ball;
    };

    /// Units a second at which the cue ball is carried to its place.
    static constexpr float moveBallSpeed = 4.5F;

    CueAI(CueController* cueController, CuePlayer& cuePlayer);

    /// Finds every ball with a free path to a pocket and, if asked, those the cue ball can reach directly.
    void CollectCandidates(bool withDirectPaths);
    /// Picks among the collected candidates: a direct shot, else a bank shot, which `Low` never plays.
    std::optional<TargetToHole> ProcessRoad();
    std::optional<Placement> FindPlacement();
    /// The search of the `normal` strength: the first ball with any direct shot. It sets `CueDir`.
    bool FindFirstShot();

    /// The cue ball's centre on the long or the end cushion in `wallDir`, for a bank towards `targetPos`.
    Vec3 checkRebound(Vec3 targetPos, Vec3 wallDir) const;
    Vec3 CheckReboundLefRigh(Vec3 targetPos, Vec3 wallDir) const;

    static bool CheckTargetBallInArea(Vec3 ballPos, Vec3 holePos, Vec3 mouthDir);

    /// Both look for a free spot behind the ball, in rows `minhunit` to `maxhunit` of a widening wedge.
    /// The first uses a coarser grid and keeps more room around the spot.
    bool CheckFreeBallArea(int minhunit, int maxhunit, Vec3 ballPos, Vec3 aimPoint, Vec3& mainPos,
                           Vec3& cueDir) const;
    bool CheckFreeBallArea2(int minhunit, int maxhunit, Vec3 ballPos, Vec3 aimPoint, Vec3& mainPos,
                            Vec3& cueDir) const;

    /// Spoils the aim by up to `angle` degrees either way.
    void tryExpandAim(TargetToHole& shot, float angle) const;

    /// A whole turn: of `normal`; of `Low` and `High`; of `High` with the ball in hand.
    Routine StepAI();
    Routine StepNetAI();
    Routine StepMainBallMoveAI();

    /// For trying the table out: aims ball 1 at pocket 1, waits long enough to look, and strikes.
    Routine Test();

    Routine OnStartMove();
    Routine OnStartMoveRange1To3(Vec3 mainPos);
    void OnMoveMainBall(Vec3 mainPos, float time, bool needCompleteAction);
    /// The cue ball is carried by `OnMoveMainBall` alone.
    void MoveMainBall() {}
    Routine OnMoveCueToTarget(Vec3 cueDir, int Ballid, bool isBlockCase);
    Routine OnMoveCueFineTurn(Vec3 cueDir, Vec3 targetHolePos);
    Routine MoveCue(Vec3 cueDir, float time);

    /// Sets `cuePercent` for balls that must travel `RoadDis` in all, at the cut `cueAngle`.
    void OnShotCuePower(float RoadDis);
    static int GetFingerClockWise(Vec3 lastDir, Vec3 curDir);

    static std::string GenerateID();
    /// Brings every opponent's running tweens to their ends.
    static void StopAllAction();

    Ref<BallController> targetBallController;
    Vec3 CueDir{0};
    float cuePercent = 0; ///< The stroke's force, before it is held to 0..1.
    float cueAngle = 0;
    Candidates targetsToHoleList;  ///< The ball can reach the pocket.
    Candidates targetsToHoleList2; ///< And the cue ball can reach the ball directly.
    Candidates targetsToHoleList3; ///< Or off one cushion.

private:
    CueControllerData& Data() const;
    const BallList& Balls() const;
    Vec3 CueBallPosition() const;
    Vec3 FromPivot(Vec3 point) const;
    bool CanSearch() const;

    std::optional<TargetToHole> Examine(BallController& ball, Target& marker, float headStart) const;
    bool HasDirectPath(const TargetToHole& shot) const;
    void TryBank(TargetToHole& shot);
    bool BankReaches(const TargetToHole& shot, Vec3 bankPoint) const;
    Vec3 BankPoint(Vec3 targetPos, Vec3 wallDir, int axis, float probeAt) const;
    bool IsSpotUsable(Vec3 spot, Vec3 lookAt, float radius, float shortBy) const;
    /// The first ball it may strike at all; it says so when there is none.
    BallController* FallbackBall() const;
    static void LogFallback();

    Routine PlayChosenShot(TargetToHole shot);
    Routine PlayFallbackShot();
    float CarryCueBall(Vec3 spot, bool isLast);
    void TurnCue(Vec3 cueDir, float time, int stopAtBall);
    void Strike();

    Ref<CueController> cueController;
    CuePlayer& cuePlayer;
    bool m_Turning = false;
    bool m_TouchedBall = false;
};

} // namespace Game
