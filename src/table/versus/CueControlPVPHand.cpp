/*
 * Lets the shooter with ball in hand drag the cue ball, and drives the markers that go with it. A
 * touch that begins on the cue ball sets `touchMainBall`, which sends later moves to the ball
 * instead of the aim until the touch ends. Overlap with other balls is settled on release, and
 * only then is the new spot recorded and the aim redrawn. The markers and the cue take their
 * targets from `IsTargetBall`, so they follow the shooter's group.
 */
#include "table/versus/CueControlPVP.h"

#include "table/VectorOperator.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {
namespace {

using VectorOperator::AtHeight;

// A push away from one ball can land the cue ball on another, and two neighbours can pass it back
// and forth, so the loop needs a limit.
constexpr int kMostPushes = 19;
constexpr float kHandClearance = 0.1F;
constexpr float kPulseSeconds = 1;
/// Balls that came to rest touching may lie this much closer than their width, by rounding.
constexpr float kRounding = 1e-4F;

} // namespace

// The base class runs first, and its ball is returned whether or not a drag starts. While the drag
// lasts `canControlCue` is off; `LetGoOfMainBall` turns it on again.
Ref<BallController> CueControlPVP::TouchBeginDispatcher(Vec3 curTouch) {
    const Ref<BallController> ball = CueController::TouchBeginDispatcher(curTouch);
    if (IsOwnDesk() && pvpData.moveBall && ball && ball->isMain) {
        pvpData.touchMainBall = true;
        MenuControllerGenerator::controller()->canControlCue = false;
        // `OnMoveMainBall` places the ball from this position, so it has to start where the ball
        // really is.
        Data().ballCurrentPosition = ball->Position();
        PutCueAway();
        ShowMoveBallEff();
    }
    return ball;
}

void CueControlPVP::TouchMoveDispatcher(Vec3 lastTouch, Vec3 curTouch) {
    Data().TouchIsMoving = true;
    if (!IsOwnDesk()) {
        return;
    }
    // A drag takes precedence over aiming, so one touch cannot do both.
    if (pvpData.touchMainBall) {
        OnMoveMainBall(lastTouch, curTouch);
        UpdateHandEff();
    } else if (isCanDrawLineAndSphere()) {
        MyDrawLineAndSphere(lastTouch, curTouch, false);
    }
}

// The previous touch is not used: the target is the current screen point, brought to the height of
// a resting ball's centre. The height is set again after `MoveBallInQuad`, so the ball stays at
// that level whatever y it leaves behind.
void CueControlPVP::OnMoveMainBall(Vec3 /*lastTouch*/, Vec3 curTouch) {
    CueControllerData& data = Data();
    const Vec3 finger = AtHeight(data.currentCamera->ScreenToWorldPoint(curTouch), data.ballRadius);
    VectorOperator::MoveBallInQuad(data.PlacementArea(), data.ballRadius, finger, data.ballCurrentPosition);
    data.ballController->MoveTo(AtHeight(data.ballCurrentPosition, data.ballRadius));
}

void CueControlPVP::TouchEndDispatcher(Vec3 /*curTouch*/) {
    if (!IsOwnDesk() || Data().isEnd) {
        Data().currentTouchBall = nullptr;
        return;
    }
    LookAtTargetBall();
    // The ball is let go before the cue is turned and the aim redrawn, because letting go may
    // still push it elsewhere.
    if (pvpData.touchMainBall) {
        LetGoOfMainBall();
        ShowCue(true);
        ControleCueLookAtMinBall();
        RedrawAim();
    }
}

// `moveBall` is not cleared here, so the shooter may pick the ball up again. The position is
// stored after the push, so that `ResetMainBall` uses the final spot and not the one under the
// finger.
void CueControlPVP::LetGoOfMainBall() {
    HideMoveBallEff();
    PushMainBallClear();
    UpdateHandEff();
    pvpData.touchMainBall = false;
    MenuControllerGenerator::controller()->canControlCue = true;
    pvpData.mainBallLastPos = Data().ballController->Position();
}

// Each pass puts the cue ball at `FreeDistance` from the obstacle, on the side facing the table's
// centre, wherever it was dropped. With the centre at x = 0, an obstacle at x = 3 and a free
// distance of 1, it lands at x = 2.
void CueControlPVP::PushMainBallClear() {
    const CueControllerData& data = Data();
    BallController& cueBall = *data.ballController;
    for (int push = 0; push < kMostPushes; ++push) {
        // Without the small allowance, a ball just placed at exactly `FreeDistance` could be found
        // again through rounding and use up the pushes.
        const Ref<BallController> obstacle =
            BallNear(cueBall, cueBall.Position(), FreeDistance() - kRounding);
        if (!obstacle) {
            break;
        }
        // Dropping the vertical part before normalising keeps the push level and at its full
        // length.
        const Vec3 inwards = Normalized(AtHeight(data.centerPoint->Position() - obstacle->Position(), 0));
        cueBall.MoveTo(AtHeight(obstacle->Position() + inwards * FreeDistance(), data.ballRadius));
    }
    // Pushing towards the centre is no help among balls that lie around the centre.
    FreeMainBall();
}

/// Leaves the cue ball where it is, unless that is on top of another ball.
void CueControlPVP::FreeMainBall() {
    BallController& cueBall = *Data().ballController;
    if (BallNear(cueBall, cueBall.Position(), Data().hitDistance - kRounding)) {
        fixedAwakeBall(cueBall);
    }
}

void CueControlPVP::ResetMainBall() {
    PutBack(*Data().ballController, pvpData.mainBallLastPos.x, pvpData.mainBallLastPos.z);
}

// May be called again while the marker is already showing: the pulse is looked up by instance id,
// and a running one is kept, so tweens do not pile up on one material. One way takes a second, so
// fading in and out again takes two.
void CueControlPVP::ShowMarker(const Ref<SceneObject>& marker) {
    marker->SetActive(true);
    Tween& pulse = m_Pulses[marker->InstanceId()];
    if (!pulse.IsActive()) {
        const MaterialPtr material = marker->Require<Renderer>()->material();
        const auto fade = [material](float alpha) {
            material->SetFloat(CueControllerData::material_Alpha, alpha);
        };
        pulse = tween::Value(this, 0.0F, 1.0F, kPulseSeconds, fade).SetLoops(kForever, Loop::Yoyo);
    }
}

// Hiding always works, while showing needs ball in hand.
void CueControlPVP::ShowHandEff(bool isShow) {
    if (!isShow) {
        Data().Hand_UI->SetActive(false);
    } else if (pvpData.moveBall) {
        ShowMarker(Data().Hand_UI);
        UpdateHandEff();
    }
}

void CueControlPVP::UpdateHandEff() {
    const CueControllerData& data = Data();
    if (pvpData.moveBall) {
        data.Hand_UI->SetPosition(data.ballController->Position() + kUp * (data.ballRadius + kHandClearance));
    }
}

// The break and the later rounds have different markers. Hiding both first keeps the other one
// from staying lit.
void CueControlPVP::ShowMoveBallEff() {
    HideMoveBallEff();
    ShowMarker(Data().isFirsTime ? Data().StartCube_UI : Data().MoveCube_UI);
}

void CueControlPVP::HideMoveBallEff() {
    Data().StartCube_UI->SetActive(false);
    Data().MoveCube_UI->SetActive(false);
}

// Aiming at a legal ball removes the hints; aiming at a wrong one, or at none, lights every
// target.
void CueControlPVP::showTargetBallEff(const Ref<BallController>& hitBall) {
    CueControllerData& data = Data();
    data.curIsAimTargetBall = hitBall && IsTargetBall(hitBall->id);
    if (data.curIsAimTargetBall) {
        hideTargetBallEff();
        return;
    }
    for (const Ref<BallController>& ball : data.ballControllers) {
        if (IsTargetBall(ball->id)) {
            ball->PlayTargetEff(data.targetBallEff, ball->Position());
        }
    }
}

void CueControlPVP::ControleCueLookAtMinBall() {
    const CueControllerData& data = Data();
    const Ref<BallController> ball =
        LowestBall(data.ballControllers, [this](int id) { return IsTargetBall(id); });
    // When no target is found the cue keeps its direction.
    if (data.controleCueLookAtMinBall && ball) {
        data.cuePivot->SetForward(ball->Position() - data.ballController->Position());
    }
}

} // namespace Game
