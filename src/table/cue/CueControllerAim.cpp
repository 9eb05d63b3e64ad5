/*
 * Turns touches into a rotation of cuePivot and keeps the published prediction in step with it. A
 * drag runs from TouchMoveDispatcher through MyDrawLineAndSphere, which turns the pivot and then
 * predicts again. A tap is a touch that ends with TouchIsMoving still false: the ball stored at
 * its beginning is then swung to, if it is a target. The methods that turn and predict share
 * allIsSleeping as their guard, so the aim of a running shot stays as it was struck.
 */
#include "table/cue/CueController.h"

#include "engine/core/Random.h"
#include "table/VectorOperator.h"

namespace Game {
namespace {

using VectorOperator::AtHeight;

/// A finger picks a ball this many of its radii beyond its rim.
constexpr float kFingerRadii = 1.1F;
constexpr float kSwingSeconds = 0.3F;

} // namespace

Ref<BallController> CueController::TouchBeginDispatcher(Vec3 curTouch) {
    CueControllerData& data = Data();
    data.TouchIsMoving = false;
    const Ref<BallController> ball = BallController::Of(
        Physics::SphereCast(data.currentCamera->ScreenPointToRay(curTouch), kFingerRadii * data.ballRadius,
                            kCastReach, data.ballMask | data.mainBallMask));
    // A miss stores nothing; LookAtTargetBall empties the field when the touch ends, so no ball is
    // left over from the touch before.
    if (ball) {
        data.currentTouchBall = ball;
    }
    return ball;
}

void CueController::TouchMoveDispatcher(Vec3 lastTouch, Vec3 curTouch) {
    CueControllerData& data = Data();
    if (m_needLockDir) {
        const Camera& camera = *data.currentCamera;
        const int sense =
            GetFingerClockWise(camera.ScreenToWorldPoint(lastTouch), camera.ScreenToWorldPoint(curTouch));
        // A sense of 0 matches neither direction and is dropped too. Dropped moves leave
        // TouchIsMoving false, so such a touch can still end as a tap.
        if (sense != (m_clockwise ? 1 : -1)) {
            return;
        }
    }
    data.TouchIsMoving = true;
    if (isCanDrawLineAndSphere()) {
        MyDrawLineAndSphere(lastTouch, curTouch, false);
    }
}

void CueController::TouchEndDispatcher(Vec3 /*curTouch*/) {
    LookAtTargetBall();
}

void CueController::LookAtTargetBall() {
    // Taking the ball out of the shared data makes each tap count once, even when the conditions
    // below reject it.
    const Ref<BallController> tapped = std::exchange(Data().currentTouchBall, nullptr);
    if (tapped && !Data().TouchIsMoving && IsTargetBall(tapped->id) && isCanDrawLineAndSphere()) {
        ControleCueLookAtTargetBall(tapped);
        hideTargetBallEff();
    }
}

void CueController::SetTouchCueLookDir(bool needLockDir, bool clockwise) {
    m_needLockDir = needLockDir;
    m_clockwise = clockwise;
}

int CueController::GetFingerClockWise(Vec3 lastPos, Vec3 curPos) const {
    const Vec3 rig = transform()->Position();
    return VectorOperator::TurningSense(lastPos - rig, curPos - rig);
}

// Turns the pivot by the angle that the drag spans around a fulcrum, scaled for fine or normal
// aiming. It neither predicts nor checks for rest; MyDrawLineAndSphere does both around it.
void CueController::CalculateCuePivotLookAt(Vec3 lastTouchPos, Vec3 curTouchPos, bool isPrecise) {
    CueControllerData& data = Data();
    const Camera& camera = *data.currentCamera;
    const Vec3 lastWorld = camera.ScreenToWorldPoint(lastTouchPos);
    const Vec3 curWorld = camera.ScreenToWorldPoint(curTouchPos);
    const Vec3 from = AtHeight(lastWorld, data.ballRadius);
    const Vec3 to = AtHeight(curWorld, data.ballRadius);

    // The finger turns the cue like a lever. Close to the cue ball that would be far too twitchy.
    Vec3 fulcrum = transform()->Position();
    const float shortest = data.手指触摸离主球的最小距离;
    if (isPrecise) {
        // The fine aim's lever is always the same length, so its response does not depend on where
        // the finger lies.
        fulcrum = lastWorld - kRight * data.瞄准线微调固定离白球的距离;
    } else if (glm::distance(from, fulcrum) <= shortest && glm::distance(to, fulcrum) <= shortest) {
        // Both ends of the drag must be near for this substitute. If either lies beyond the
        // shortest length, the rig itself remains the fulcrum.
        fulcrum = from - kRight * shortest;
    }
    // Measured on the screen, where the touches lie at depth 0 and the fulcrum keeps its own depth. The fine
    // aim's fulcrum is level with the touches; the cue ball lies deeper, which takes a little off a short
    // lever's turn.
    const Vec3 pivot = camera.WorldToScreenPoint(fulcrum);
    // The size comes from the fulcrum, the sign from the finger's sense around the rig. A sense of
    // 0 therefore gives no turn.
    float angle = Angle(lastTouchPos - pivot, curTouchPos - pivot) *
                  static_cast<float>(GetFingerClockWise(lastWorld, curWorld));

    // The cast follows the aim as it stands before this turn. It has to come first, because
    // CalculateCueMoveAngle reads LineOfSightLength.
    Ref<BallController> ball;
    Vec3 ghost{0};
    CalculateHitBall(ball, ghost);
    showTargetBallEff(ball);
    data.LineOfSightLength = glm::distance(data.cuePivot->Position(), ghost);

    angle = isPrecise ? angle * data.瞄准线微调衰减系数
                      : CalculateCueMoveAngle(angle, ball && IsTargetBall(ball->id));
    // Multiplying on the right turns the pivot about its own up axis. Normalizing keeps rounding
    // errors from building up over many small drags.
    data.cuePivot->SetLocalRotation(glm::normalize(data.cuePivot->LocalRotation() * AngleAxis(angle, kUp)));
}

float CueController::CalculateCueMoveAngle(float angle, bool IsHitBall) const {
    constexpr float kClose = 4;
    constexpr float kFar = 24;
    constexpr float kFarthest = 36;
    const CueControllerData& data = Data();
    const float sight = data.LineOfSightLength;
    // A sight of 3 doubles the angle, 4 to 24 leaves it alone, 30 gives 24 / 30 = 0.8 of it, and
    // from 36 on it stays at two thirds.
    angle *= sight < kClose ? 2 : kFar / std::clamp(sight, kFar, kFarthest);
    return IsHitBall && data.瞄准线瞄准球转速衰减系数 > 0 ? angle * data.瞄准线瞄准球转速衰减系数 : angle;
}

int CueController::MyDrawLineAndSphere(Vec3 LastTouchPos, Vec3 curTouchPos, bool isPrice) {
    CueControllerData& data = Data();
    // The running shot is steered by the prediction it was struck with.
    if (!data.allIsSleeping) {
        return -1;
    }
    // Equal points mean no drag. RedrawAim relies on this: it passes two zero vectors to refresh
    // the prediction without turning the cue.
    if (LastTouchPos != curTouchPos) {
        CalculateCuePivotLookAt(LastTouchPos, curTouchPos, isPrice);
    }
    // The order matters: the velocities are worked out for the contact that the cast finds, and
    // the line is drawn from the finished prediction.
    CalculateSphereCast();
    CalculateBallVelocity();
    DrawAmiLine();
    return data.currentHitBallController ? data.currentHitBallController->id : -1;
}

// While balls roll the pivot stays put and RedrawAim returns -1, the same value as for an aim that
// meets no ball.
int CueController::SetCueForward(Vec3 dir) {
    if (Data().allIsSleeping) {
        Data().cuePivot->SetForward(dir);
    }
    return RedrawAim();
}

void CueController::SetCueRotation(Quat q, bool isLocal) {
    if (!Data().allIsSleeping) {
        return;
    }
    if (isLocal) {
        Data().cuePivot->SetLocalRotation(q);
    } else {
        Data().cuePivot->SetRotation(q);
    }
    RedrawAim();
}

// The cue ball and pocketed balls are passed over before `accept` is asked. The result is null if
// no ball qualifies, so callers must check it.
Ref<BallController> CueController::LowestBall(const BallList& balls, const std::function<bool(int)>& accept) {
    Ref<BallController> lowest;
    for (const Ref<BallController>& ball : balls) {
        if (!ball->isMain && !ball->ballIsOut && accept(ball->id) && (!lowest || ball->id < lowest->id)) {
            lowest = ball;
        }
    }
    return lowest;
}

void CueController::ControleCueLookAtMinBall() {
    constexpr std::array kOffsets{20.0F, 15.0F, 10.0F};
    const CueControllerData& data = Data();
    // Since the black has the highest id let through, it is chosen only when no lower ball is left
    // on the table.
    const Ref<BallController> ball =
        LowestBall(data.ballControllers, [](int id) { return id <= kBlackBallId; });
    if (!data.controleCueLookAtMinBall || !ball) {
        return;
    }
    // Near the ball but never on it: the aiming is left to the player.
    const float left = -kOffsets.at(static_cast<std::size_t>(Random::Range(0, 3)));
    const float right = kOffsets.at(static_cast<std::size_t>(Random::Range(0, 3)));
    // One offset is drawn for each side and then a side is picked, so the result is 10, 15 or 20
    // either way and never 0. Only the pivot turns; nothing is predicted here.
    const float offset = Random::Range(0, 2) == 1 ? left : right;
    data.cuePivot->SetForward(
        VectorOperator::Turned(ball->Position() - data.ballController->Position(), offset));
}

void CueController::ControleCueLookAtTargetBall(const Ref<BallController>& target) {
    if (target && !target->isMain) {
        LookAtTargetDraw(*target);
    }
}

void CueController::LookAtTargetDraw(const BallController& target) {
    const Vec3 towards = target.Position() - Data().ballController->Position();
    // Each step goes through SetCueForward, so the prediction follows the swing, and a shot that
    // starts midway is not disturbed.
    tween::Value(this, Data().cuePivot->Forward(), towards, kSwingSeconds, [this](Vec3 direction) {
        SetCueForward(direction);
    }).OnComplete(this, [this] { RedrawAim(); });
}

// Gives the unnormalized vector from the cue ball to the spot where it should meet the ball to
// send it at the marker; zero if there is no such marker.
Vec3 CueController::GetTargetBallDir(int targetID, int targetHoleID) const {
    const CueControllerData& data = Data();
    const Ref<Target> marker = GetTargetById(targetHoleID);
    if (!marker) {
        return Vec3(0);
    }
    Vec3 ghost{0};
    const auto ball =
        std::ranges::find(data.ballControllers, targetID, [](const auto& each) { return each->id; });
    if (ball != data.ballControllers.end()) {
        const Vec3 position = (*ball)->Position();
        const Vec3 path = Normalized(AtHeight(marker->Position(), data.ballRadius) - position);
        // The spot lies behind the ball as seen from the marker. With a radius of 0.35 it is 1.99
        // * 0.35 = 0.6965 back, so a ball at x = 5 sent along +x gives x = 4.3035.
        ghost = position - path * (kGhostRadii * data.ballRadius);
    }
    return ghost - data.ballController->Position();
}

void CueController::ShowTargetBallEff() {
    Ref<BallController> ball;
    Vec3 ghost{0};
    CalculateHitBall(ball, ghost);
    showTargetBallEff(ball);
}

void CueController::showTargetBallEff(const Ref<BallController>& hitBall) {
    CueControllerData& data = Data();
    // Stored before the early return, so the flag is current whether the markers are shown or
    // hidden.
    data.curIsAimTargetBall = hitBall && IsTargetBall(hitBall->id);
    if (data.curIsAimTargetBall) {
        hideTargetBallEff();
        return;
    }
    for (const Ref<BallController>& ball : data.ballControllers) {
        if (!IsTargetBall(ball->id)) {
            continue;
        }
        if (CheckComboBall(*ball)) {
            // The plain marker is cleared first, so that a ball which has become a combo ball does
            // not wear both.
            ball->ClearTargetEff();
            ball->PlayEff(data.dbBallEff, ball->Position());
        } else {
            ball->PlayTargetEff(data.targetBallEff, ball->Position());
        }
    }
}

void CueController::hideTargetBallEff() {
    ClearBallEff();
}

} // namespace Game
