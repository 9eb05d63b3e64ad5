#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "table/GameEvents.h"
#include "table/balls/HolleController.h"
#include "table/opponent/Target.h"
#include "table/setup/TableLayers.h"

#include <array>
#include <map>

namespace Game {

class CueFSMController;

/// Further than anything on the table.
inline constexpr float kCastReach = 1000;
/// In radii, how far from a ball the cue ball is aimed to stand: just inside touching distance.
inline constexpr float kGhostRadii = 1.99F;

/// One sound at six strengths, the softest first.
using ClipLadder = std::array<std::string_view, 6>;
std::string_view ClipForLevel(const ClipLadder& clips, float level);

/// All that a table is made of and all that happens on it. The controller holds the behaviour.
/// Lengths are table units: the cloth is 32 by 16 around the origin.
class CueControllerData : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Fades the cue out after the strike.
    void SetCueAction();
    void ShowCueUISprite(bool show);

    void SetScore(int value) { score = std::max(value, 0); }
    bool CanGoBackLstCueState() const { return canGoBackLastCueState && !isBackRound; }
    const GameRuntimeInfo& GameRuntime();
    SharedBallList SharedBalls() const { return m_BallsInPlay; }

    // Properties over the fields below, by the names the rest of the table knows them by.
    const std::optional<LevelInfo>& GpInfo() const { return m_gpInfo; }
    void SetGpInfo(std::optional<LevelInfo> value) { m_gpInfo = std::move(value); }
    bool BlackIsTarget() const { return blackIsTarget; }
    void SetBlackIsTarget(bool value) { blackIsTarget = value; }
    bool ContrCueLookAtMinBall() const { return controleCueLookAtMinBall; }
    void SetContrCueLookAtMinBall(bool value) { controleCueLookAtMinBall = value; }
    bool IsOwnDesk() const { return isOwnDesk; }
    void SetIsOwnDesk(bool value) { isOwnDesk = value; }
    bool IsBlackInHole() const { return isBlackInHole; }
    void SetIsBlackInHole(bool value) { isBlackInHole = value; }
    bool IsMainInHole() const { return isMainInHole; }
    void SetIsMainInHole(bool value) { isMainInHole = value; }
    const Ref<BallController>& FirstHitBall() const { return firstHitBall; }
    void SetFirstHitBall(Ref<BallController> value) { firstHitBall = std::move(value); }
    int CueCombo() const { return cueCombo; }
    void SetCueCombo(int value) { cueCombo = value; }
    int Score() const { return score; }
    int CueStart() const { return start; }
    void SetCueStart(int value) { start = value; }
    bool InRoundFirstTouch() const { return inRoundFirstTouch; }
    void SetInRoundFirstTouch(bool value) { inRoundFirstTouch = value; }
    bool InRoundFirstTouchWall() const { return inRoundFirstTouchWall; }
    void SetInRoundFirstTouchWall(bool value) { inRoundFirstTouchWall = value; }
    float HitDistance() const { return hitDistance; }
    void SetHitDistance(float value) { hitDistance = value; }
    const Ref<SceneObject>& CuePivot() const { return cuePivot; }
    float CuePlayTime() const { return cuePlayTime; }
    void SetCuePlayTime(float value) { cuePlayTime = value; }
    int CuePlayTime_() const { return cuePlayTime_; }
    void SetCuePlayTime_(int value) { cuePlayTime_ = value; }
    int PlayTime() const { return playTime; }
    void SetPlayTime(int value) { playTime = value; }
    float TimeSecond() const { return timeSecond; }
    void SetTimeSecond(float value) { timeSecond = value; }
    int CueNumber() const { return cueNumber; }
    void SetCueNumber(int value) { cueNumber = value; }
    int RoundNumber() const { return roundNumber; }
    void SetRoundNumber(int value) { roundNumber = value; }
    bool CanSaveProgress() const { return canSaveProgress; }
    void SetCanSaveProgress(bool value) { canSaveProgress = value; }
    const LevelSetInfoDetail* LevelSetInfo() const { return levelSetInfo; }
    void SetLevelSetInfo(const LevelSetInfoDetail* value) { levelSetInfo = value; }
    bool IsEnd() const { return isEnd; }
    void SetIsEnd(bool value) { isEnd = value; }
    bool IsWin() const { return isWin; }
    void SetIsWin(bool value) { isWin = value; }

    /// A speed as a share of the top speed, from 0 to 1.
    float SpeedLevel(Vec3 velocity) const { return Clamp01(glm::length(velocity) / ballMaxVelocity); }
    /// The box in which the cue ball may be placed by hand just now.
    const SceneObject& PlacementArea() const { return isFirsTime ? *StartCube : *MoveCube; }

    // Tuning.
    float cueMaxDisplacement = 9;
    float ballMaxVelocity = 85;
    float ballLineLength = 7;       ///< The longest predicted path that is drawn.
    Curve ballAngularVelocityCurve; ///< By force: the strength of the spin.
    Curve ballVelocityCurve;        ///< By force: how much spin turns into speed at the first contact.
    float ballRadius = 0.35F;
    float hitDistance = 1.13F;          ///< Between the centres of touching balls, once the table is set up.
    float 球体的空气阻力 = 0;           ///< A ball's drag.
    float 球体的角速度阻力 = 0;         ///< Its angular drag.
    float 瞄准线瞄准球转速衰减系数 = 0; ///< Slows a drag while the aim is on a target; 0 for not at all.
    float 瞄准线微调衰减系数 = 0;       ///< Scales the fine aim.
    float 瞄准线微调固定离白球的距离 = 0; ///< The length of the fine aim's lever.
    float 手指触摸离主球的最小距离 = 0;   ///< The shortest lever of a drag near the cue ball.

    // The scene.
    Ref<Camera> camera2D;
    Ref<Camera> currentCamera;
    Ref<CueFSMController> cueFSMController;
    Ref<SceneObject> mainBallPoint;
    Ref<SceneObject> centerPoint;
    Ref<SceneObject> ballsParent;
    Ref<SceneObject> ballsShadowParent;
    Ref<BallController> ballControllerPrefab;
    std::vector<std::string> ballTextures; ///< Pictures of the ball's atlas, by ball id.
    std::string collisionBall;             ///< The ghost ball's texture, if it is drawn.
    Ref<SceneObject> collisionSphere;      ///< The ghost ball: the cue ball at its first contact.
    Ref<SceneObject> cuePivot;             ///< It looks along the aim.
    Ref<SceneObject> cueRotation;          ///< The cue's body, which slides along the pivot's z.
    Ref<SceneObject> CueUI;
    Ref<SceneObject> CueUISprite;
    MaterialPtr CueUISpriteMat;
    std::vector<Ref<HolleController>> HolleControllers;
    std::vector<Ref<Target>> targetsAI;
    Ref<SceneObject> StartCube;
    Ref<SceneObject> MoveCube;
    Ref<SceneObject> StartCube_UI;
    Ref<SceneObject> MoveCube_UI;
    Ref<SceneObject> Hand_UI;
    LayerMask mainBallMask = 0;
    LayerMask ballMask = 0;
    LayerMask wallMask = 0;
    LayerMask wallAndBallMask = 0;

private:
    std::shared_ptr<BallList> m_BallsInPlay = std::make_shared<BallList>();
    GameRuntimeInfo gameRuntimeInfo;

public:
    // The balls.
    BallList& ballControllers = *m_BallsInPlay; ///< Those on the table, and the cue ball even when it is not.
    BallList startBallControllers;              ///< All that were made.
    int ballsCount = 16;
    Ref<BallController> ballController; ///< The cue ball.
    Ref<BallController> black_ballController;

    // The cue and the aim.
    bool IsCueComponentShow = true; ///< The cue is out, so a shot can be aimed and played.
    float cueDisplacement = 0;      ///< The pull-back.
    float cueForceValue = 1;        ///< Of the running shot; the aim is predicted at 1.
    float cueBallPivotX = 0;
    float cueBallPivotY = 0;
    Vec2 rotationDisplacement{0}; ///< The hit point, after its dead zone.
    Vec3 checkCuePosition{0};     ///< Where the cue's body touches the ball.
    Vec3 cueRotationStrLocalPosition{0};
    bool inTouchForceSlider = false;
    bool cueForceisActive = false;
    bool controleCueLookAtMinBall = true;
    bool isOwnDesk = true; ///< The facade asks the versus controller instead.
    bool curIsAimTargetBall = false;
    float LineOfSightLength = 0;
    bool TouchIsMoving = false;
    Ref<BallController> currentTouchBall;
    Vec3 ballCurrentPosition{0}; ///< Where the ball in hand is being placed.

    // The prediction, which steers the shot's first contact.
    Vec3 ballVelocityOrient = kForward;
    Vec3 ballShotVelocity{0};
    Vec3 ballShotAngularVelocity{0};
    Ref<BallController> currentHitBallController; ///< Null when the aim meets a cushion.
    Ref<Collider> hitCollider;
    Vec3 secondVelocity{0};          ///< The cue ball's, after the contact.
    Vec3 hitBallVelocity{0};         ///< The struck ball's.
    Vec3 ballHitVelocity{0};         ///< The cue ball's, as it arrived.
    bool isHavReboundTarget = false; ///< A bank shot is planned: the next three apply after the cushion.
    Vec3 rebound_secondVelocity{0};
    Vec3 rebound_hitBallVelocity{0};
    Ref<BallController> rebound_HitBallController;

    // The shot.
    bool shotingInProgress = false; ///< The cue is on its way to the ball.
    bool allIsSleeping = true;
    bool othersSleeping = true;
    bool oldAllIsSleeping = true;
    bool inRoundFirstTouch = false;
    bool inRoundFirstTouchWall = false;
    Ref<BallController> firstHitBall;
    bool isBlackInHole = false;
    bool isMainInHole = false;

    // The game. A round is one shot and its judgement.
    std::optional<LevelInfo> m_gpInfo; ///< What the table was set up from.
    const LevelSetInfoDetail* levelSetInfo = nullptr;
    int roundNumber = 1;
    bool isFirsTime = true; ///< The next shot is the break.
    bool blackIsTarget = false;
    bool isFoulRound = false;
    bool isBackRound = false; ///< This round was reached by a take-back.
    bool canGoBackLastCueState = false;
    bool canSaveProgress = false;
    bool isEnd = false;
    bool isWin = false; ///< In a versus match, for player 1.
    int score = 0;
    int start = 0; ///< Stars.
    int cueCombo = 0;
    int cueNumber = 0;                               ///< Misses left.
    bool CountcuePlayTime = false;                   ///< The clock runs.
    float cuePlayTime = 0;                           ///< Seconds left.
    int cuePlayTime_ = 0;                            ///< Whole seconds left, as shown.
    int playTime = 0;                                ///< The seconds at the start.
    float timeSecond = 0;                            ///< How much of the running second has passed.
    std::map<int, BallList> BallInHolleRecords;      ///< By round: the solids and the black that fell.
    std::map<int, BallList> OtherBallInHolleRecords; ///< By round: the stripes and the cue ball.
    std::map<int, LevelInfo> CueRoundStates;         ///< By round: the table as it began.

    // Sounds and effects.
    static constexpr ClipLadder adClips{"Hit_6 #1", "Hit_5 #1", "Hit_4 #1",
                                        "Hit_3 #1", "Hit_2 #1", "Hit_1 #1"};
    static constexpr ClipLadder ballClips{"Collide_6 #1", "Collide_5 #1", "Collide_4 #1",
                                          "Collide_3 #1", "Collide_2 #1", "Collide_1 #1"};
    static constexpr ClipLadder holeClips{"InPocket_6 #1", "InPocket_5 #1", "InPocket_4 #1",
                                          "InPocket_3 #1", "InPocket_2 #1", "InPocket_1 #1"};
    static constexpr std::array<std::string_view, 4> comboBallClips{"combo1", "combo2", "combo3", "combo4"};
    static constexpr std::string_view BlackOrMainBallInHoleClip = "8in";
    static constexpr std::string_view doubleBallClip = "7Combo #1";
    static constexpr std::string_view edgeClip = "CollideEdge #1";
    static constexpr std::string_view foulClip = "caution #1";
    static constexpr std::string_view OnTurn = "OnTurn";
    std::string dbBallEff = "art/eff/奖励球";
    std::string dbHoleEff = "art/eff/球袋光";
    std::string dbHoleEff2 = "art/eff/球入袋";
    std::string targetBallEff = "art/eff/目标球";
    std::string ballInHoleEff = "art/eff/球入袋_ALL";

    /// The shader value that fades the cue and pulses the markers.
    static constexpr std::string_view material_Alpha = "_Alpha";
};

} // namespace Game
