/*
 * Plays the computer opponent's turn as routines that pause, choose a shot, swing the cue, set the
 * power and strike. StepMainBallMoveAI first places the cue ball, and hands over to StepNetAI when
 * it finds no placement; StepNetAI and StepAI search for a shot and take a fallback when there is
 * none. Aiming ends in TurnCue, whose tween clears m_Turning when it is over and sets
 * m_TouchedBall if a ball stopped it, while the routines poll frame by frame. Tween ids collect in
 * a registry for the run, from which StopAllAction ends them.
 */
#include "table/opponent/CueAI.h"

#include "engine/core/Random.h"
#include "table/GameResponse.h"
#include "table/VectorOperator.h"
#include "table/cue/CueController.h"
#include "table/versus/CuePlayer.h"

namespace Game {
namespace {

using VectorOperator::AtHeight;
using VectorOperator::Turned;

// Passed to TurnCue when no ball is to stop the turn.
constexpr int kNoBall = -1;
constexpr float kQuickTurnSeconds = 0.6F;
constexpr float kAimError = 1;    ///< Degrees either way: of every `Low` shot, and of `High` with no shot on.
constexpr float kSweepSpeed = 45; ///< Degrees a second, as are the next two.
constexpr float kCreepSpeed = 2;
constexpr float kFineSpeed = 1;
/// With no shot on, the ball is struck as if it had this much further to go.
constexpr float kFallbackReach = 20;

/// The tweens of every opponent, so that a new turn can end them all.
struct TweenRegistry {
    static constexpr std::string_view gidString = "qev";
    static constexpr int kLastId = 999'999;

    int gid = 0;
    // An id stays listed after its tween has ended, until StopAllAction empties the list.
    std::vector<std::string> actionID;
};

std::string RegisterTween() {
    return PerRun<TweenRegistry>().actionID.emplace_back(CueAI::GenerateID());
}

/// A pause of no fixed length, as a person makes.
Wait Think(float shortest, float longest) {
    return Seconds(Random::Range(shortest, longest));
}

} // namespace

std::string CueAI::GenerateID() {
    int& gid = PerRun<TweenRegistry>().gid;
    // Numbers run from 1 to 999'999 and then start again at 1: 999'999 % 999'999 is 0, plus 1.
    gid = gid % TweenRegistry::kLastId + 1;
    return fmt::format("{}{}", TweenRegistry::gidString, gid);
}

void CueAI::StopAllAction() {
    // The list is swapped for an empty one before the first kill, so a tween registered during the
    // loop joins the new list and cannot upset the iteration.
    for (const std::string& id : std::exchange(PerRun<TweenRegistry>().actionID, {})) {
        tween::Kill(id, true);
    }
}

// OnMoveCueToTarget multiplies its angles by the result, so the sign decides which way the cue
// swings.
int CueAI::GetFingerClockWise(Vec3 lastDir, Vec3 curDir) {
    return VectorOperator::TurningSense(lastDir, curDir);
}

Routine CueAI::StepAI() {
    co_await Seconds(0.5F);
    if (!CanSearch()) {
        co_return;
    }
    // The search is evaluated first, so MoveCue is given CueDir as it stands afterwards.
    Routine aiming = FindFirstShot() ? MoveCue(CueDir, kQuickTurnSeconds) : PlayFallbackShot();
    co_await aiming;
    cuePlayer.setTargetBall(targetBallController.Get());
    co_await Seconds(3);
    Strike();
}

Routine CueAI::StepNetAI() {
    co_await Think(1, 3);
    if (!cueController) {
        co_return;
    }
    // The ball is placed before the search, so the shot is chosen from where the ball then lies.
    if (cueController->aiType == AIType::High && Data().isFirsTime) {
        cueController->PutCueAway();
        Routine placing = OnStartMove();
        co_await placing;
        cueController->ShowCue(true);
    }
    co_await Seconds(0.5F);
    if (!CanSearch()) {
        co_return;
    }

    CollectCandidates(true);
    const std::optional<TargetToHole> shot = ProcessRoad();
    Routine aiming = shot ? PlayChosenShot(*shot) : PlayFallbackShot();
    co_await aiming;
    // PlayFallbackShot sets targetBallController at its very end, so this has to wait until the
    // aiming is over.
    cuePlayer.setTargetBall(targetBallController.Get());
    co_await Think(1, 2);
    Strike();
}

Routine CueAI::StepMainBallMoveAI() {
    co_await Think(1, 2);
    if (!CanSearch()) {
        co_return;
    }
    const std::optional<Placement> plan = FindPlacement();
    if (!plan) {
        // StepNetAI makes its own search and strikes by itself; going on after it would strike a
        // second time.
        Routine turn = StepNetAI();
        co_await turn;
        co_return;
    }
    targetBallController = plan->ball;
    Routine placing = OnStartMoveRange1To3(plan->mainPos);
    co_await placing;
    Routine sweep = OnMoveCueToTarget(plan->cueDir, plan->ball->id, false);
    co_await sweep;
    Routine fineTurn = OnMoveCueFineTurn(plan->cueDir, plan->aimPoint);
    co_await fineTurn;
    cueAngle = Angle(plan->cueDir, Data().hitBallVelocity);
    // The power is set for the whole way: 6 to the aim point and 9 on to the hole give 15.
    OnShotCuePower(glm::distance(plan->mainPos, plan->aimPoint) +
                   glm::distance(plan->aimPoint, plan->targetHole));
    co_await Think(1, 2);
    Strike();
}

Routine CueAI::Test() {
    cueController->SetCueRotation(LookRotation(cueController->GetTargetBallDir(1, 1)), false);
    co_await Seconds(99);
    GameResponse::Instance()->MoveCue(1);
    GameResponse::Instance()->ShotCue();
}

// Low turns in one quick move after its aim has been loosened; the other types sweep roughly and
// then settle. The shot is taken by value, so the routine owns a copy that lives through its
// waits.
Routine CueAI::PlayChosenShot(TargetToHole shot) {
    targetBallController = shot.targetbc;
    if (cueController->aiType == AIType::Low) {
        tryExpandAim(shot, kAimError);
        Routine turning = MoveCue(shot.cueDir, kQuickTurnSeconds);
        co_await turning;
    } else {
        // For a block case the sweep gets no stopping ball and runs through to cueDir.
        Routine sweep = OnMoveCueToTarget(shot.cueDir, shot.id, shot.isBlockCase);
        co_await sweep;
        Routine fineTurn = OnMoveCueFineTurn(shot.cueDir, shot.target->Position());
        co_await fineTurn;
    }
    cueAngle = Angle(shot.cueDir, Data().hitBallVelocity);
    OnShotCuePower(shot.disToHole + shot.disToMain);
}

// Aims straight at a ball, High up to a degree beside it. With no ball to aim at, it ends at once
// and leaves aim and power as they were.
Routine CueAI::PlayFallbackShot() {
    const Ref<BallController> ball = FallbackBall();
    if (!ball) {
        co_return;
    }
    CueDir = FromPivot(ball->Position());
    if (cueController->aiType == AIType::High) {
        const Vec3 roughly = Turned(CueDir, Random::Range(-kAimError, kAimError));
        Routine sweep = OnMoveCueToTarget(roughly, ball->id, false);
        co_await sweep;
    } else {
        Routine turning = MoveCue(CueDir, kQuickTurnSeconds);
        co_await turning;
    }
    // For normal, the angle, power and target ball keep their earlier values. For the others, a
    // ball 12 away is struck as if for 32.
    if (cueController->aiType != AIType::normal) {
        cueAngle = 0;
        OnShotCuePower(glm::distance(ball->Position(), CueBallPosition()) + kFallbackReach);
        targetBallController = ball;
    }
    LogFallback();
}

void CueAI::Strike() {
    CueControllerData& data = Data();
    // High pulls back by its chosen share, so 0.4 of a maximum of 10 is 4; the other types use the
    // full maximum.
    data.cueDisplacement = data.cueMaxDisplacement * (cueController->aiType == AIType::High ? cuePercent : 1);
    data.cueBallPivotX = 0;
    data.cueBallPivotY = 0;
    cueController->CheckShotCue();
}

Routine CueAI::OnStartMove() {
    constexpr float kWidestBreak = 7;
    Log::Info("OnStartMove");
    // The ball keeps its x and gets a random z between -7 and 7, at the height where it rests on
    // the cloth.
    const Vec3 spot{CueBallPosition().x, Data().ballRadius, Random::Range(-kWidestBreak, kWidestBreak)};
    const float seconds = CarryCueBall(spot, true);
    co_await Seconds(seconds + 1);
}

Routine CueAI::OnStartMoveRange1To3(Vec3 mainPos) {
    cueController->PutCueAway();
    co_await Think(1, 2);
    // The pass with left at 1 goes to mainPos itself, so the ball ends there however many tries
    // came before.
    for (int left = Random::Range(1, 4); left > 0; --left) {
        // It tries places nearby before it settles on the real one.
        Vec3 spot = mainPos;
        if (left > 1) {
            spot.x += Random::Range(-1.0F, 1.0F);
            spot.z += Random::Range(-1.0F, 1.0F);
        }
        const float seconds = CarryCueBall(spot, left == 1);
        // The wait outlasts the tween by a second or more, so two moves never pull at the ball
        // together and the next distance is measured from rest.
        co_await Think(seconds + 1, seconds + 2);
    }
    cueController->ShowCue(true);
    co_await NextFrame();
}

/// Returns how long the move takes.
float CueAI::CarryCueBall(Vec3 spot, bool isLast) {
    // A distance of 6 at speed 3 takes 2 seconds. It is measured to the spot asked for, so a ball
    // held back by the area's edge takes as long over a shorter way.
    const float seconds = glm::distance(spot, CueBallPosition()) / moveBallSpeed;
    OnMoveMainBall(spot, seconds, isLast);
    return seconds;
}

void CueAI::OnMoveMainBall(Vec3 mainPos, float time, bool needCompleteAction) {
    CueControllerData& data = Data();
    // Asked for a spot beyond a corner of the area, the ball stays where it is.
    data.ballCurrentPosition = CueBallPosition();
    VectorOperator::MoveBallInQuad(data.PlacementArea(), data.ballRadius, mainPos, data.ballCurrentPosition);
    const Vec3 destination = AtHeight(data.ballCurrentPosition, data.ballRadius);

    CueController* controller = cueController.Get();
    // The controller's own object jumps to the destination at once, while the ball glides there in
    // the tween's callback.
    controller->transform()->SetPosition(destination);
    tween::Value(controller, CueBallPosition(), destination, time,
                 [controller](Vec3 position) {
                     controller->Data().ballController->MoveTo(position);
                     controller->UpdateHandEff();
                 })
        .SetId(RegisterTween())
        .OnComplete(controller, [controller, needCompleteAction] {
            // Between tries the effect stays on; the last move takes it away and draws the aim
            // from the new place.
            if (needCompleteAction) {
                controller->HideMoveBallEff();
                controller->RedrawAim();
            }
        });
    controller->ShowMoveBallEff();
}

Routine CueAI::OnMoveCueToTarget(Vec3 cueDir, int Ballid, bool isBlockCase) {
    const Ref<SceneObject> pivot = Data().cuePivot;
    // The side is settled once, so that the strides keep turning the same way.
    const auto sense = static_cast<float>(GetFingerClockWise(pivot->Forward(), cueDir));
    float remaining = Angle(cueDir, pivot->Forward());
    while (true) {
        // From 100 degrees, strides of 40 and 25 leave 35; a draw of 38 then exceeds that, so the
        // last turn is cut to 35. At 45 degrees a second the first stride takes about 0.9 seconds.
        const float stride = remaining < 90 ? Random::Range(20.0F, 40.0F) : Random::Range(30.0F, 50.0F);
        const bool isLast = stride > remaining;
        const float turn = std::min(stride, remaining);
        remaining -= turn;
        TurnCue(Turned(pivot->Forward(), turn * sense), turn / kSweepSpeed, isBlockCase ? kNoBall : Ballid);
        while (m_Turning) {
            co_await NextFrame();
        }

        // The turn was cut short, so remaining no longer holds and the rest is measured from the
        // cue itself. MoveCue has no stopping ball, so it creeps past the contact: 6 degrees take
        // 3 seconds.
        if (m_TouchedBall) {
            const float rest = Angle(cueDir, pivot->Forward());
            Routine turning = MoveCue(Turned(pivot->Forward(), rest * sense), rest / kCreepSpeed);
            co_await turning;
            co_return;
        }
        if (isLast) {
            co_return;
        }
        co_await Think(0, 0.5F);
    }
}

Routine CueAI::OnMoveCueFineTurn(Vec3 cueDir, Vec3 targetHolePos) {
    co_await Think(1, 2);

    // The longer the shot, the likelier it is to fuss over the aim.
    const float fussPercent = (glm::distance(targetHolePos, CueBallPosition()) + 10) / 40 * 100;
    // The chance is 25 percent at distance 0, 50 at 10, and reaches 100 at 30. A failed draw
    // settles the cue in a single one-second turn.
    if (fussPercent < static_cast<float>(Random::Range(1, 101))) {
        Routine turning = MoveCue(cueDir, 1);
        co_await turning;
        co_return;
    }
    for (int left = Random::Range(2, 5); left > 0; --left) {
        // Earlier turns waver up to half a degree to either side, but the last one takes cueDir
        // exactly, so the wavering costs no accuracy.
        const Vec3 direction = left == 1 ? cueDir : Turned(cueDir, Random::Range(-0.5F, 0.5F));
        const float seconds = Angle(Data().cuePivot->Forward(), direction) / kFineSpeed;
        Routine turning = MoveCue(direction, seconds);
        co_await turning;
        co_await Think(0, 1);
    }
}

Routine CueAI::MoveCue(Vec3 cueDir, float time) {
    TurnCue(cueDir, time, kNoBall);
    while (m_Turning) {
        co_await NextFrame();
    }
}

/// Starts the turn. It ends early, with `m_TouchedBall` set, when the aim meets the ball `stopAtBall`.
void CueAI::TurnCue(Vec3 cueDir, float time, int stopAtBall) {
    // The id is made before the tween because the callback needs it to kill its own tween.
    const std::string id = RegisterTween();
    // Both flags are set before the tween starts, so a result from its callbacks is not
    // overwritten.
    m_Turning = true;
    m_TouchedBall = false;
    tween::Value(cueController.Get(), Data().cuePivot->Forward(), cueDir, time,
                 [this, id, stopAtBall](Vec3 direction) {
                     // SetCueForward stands first because it has to turn the cue at each step. The
                     // second test keeps a result of -1 from counting as a hit when no stopping
                     // ball was given.
                     if (cueController->SetCueForward(direction) == stopAtBall && stopAtBall != kNoBall) {
                         m_TouchedBall = true;
                         // Cleared here as well as on completion, because the waiting routines
                         // would otherwise hang on a tween that was killed.
                         m_Turning = false;
                         tween::Kill(id, false);
                     }
                 })
        .SetId(id)
        .OnComplete(cueController.Get(), [this] { m_Turning = false; });
}

} // namespace Game
