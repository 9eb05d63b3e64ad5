/*
 * Carries a shot from the pull-back to the moment the balls rest. CheckShotCue turns the pull-back
 * into a force and starts the stroke, UpdateShotCue moves the cue forward in physics steps until
 * it strikes, and InMove watches for the balls coming to rest. A routine started with the stroke
 * waits for that and then hands over to OnRoundMoment. The flags allIsSleeping and
 * shotingInProgress tie these steps together, so the order in which they change matters.
 */
#include "table/cue/CueController.h"

#include "engine/audio/AudioSource.h"
#include "framework/sound/SoundManager.h"
#include "table/GameResponse.h"
#include "table/cue/CueFSMController.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {
namespace {

constexpr std::string_view kWaitForRest = "WaitWhenAllIsSleeping";
constexpr std::string_view kRemoveBodies = "WaitAndShowLineAndSphere";

// Lies below kCancelledForce, so a pull-back raised to this minimum is still treated as cancelled.
constexpr float kLeastForce = 0.01F;
/// A pull-back this slight is a player changing their mind.
constexpr float kCancelledForce = 0.011F;
/// A hit point nearer to the ball's centre than this, in table units, gives no spin.
constexpr float kDeadZone = 0.15F;
constexpr float kPauseBeforeJudging = 0.25F;

// Ending the earlier routine with this tag first keeps two of them from waiting at once, which
// could judge the same round twice.
void Restart(const Owner& owner, Routine routine, std::string_view tag) {
    KillRoutines(tag);
    RunRoutine(owner, std::move(routine), tag);
}

} // namespace

void CueController::OnFirstFrame() {
    CueControllerData& data = Data();
    // No cue ball means that Init did not build the table, so there is no round to start.
    if (!data.ballController) {
        return;
    }
    data.blackIsTarget |= IsAllPureBallInHole();
    // Saved before the round starts, so that a foul in the very first round has a score to return
    // to.
    SaveRound(data.roundNumber);
    OnStartRound(data.roundNumber);
    if (const Ref<MenuController> global = MenuControllerGenerator::controller()) {
        FirstStart();
        if (const Ref<CueFSMController> driver = data.cueFSMController) {
            driver->moveInTable = false;
            driver->moveBall = false;
            driver->inMove = true;
        }
        global->canRotateCue = true;
    }
}

void CueController::FirstStart() {
    // Remembers where the cue sits at rest. A cancelled pull-back returns to it, and UpdateShotCue
    // adds it to the strike position.
    Data().cueRotationStrLocalPosition = Data().cueRotation->LocalPosition();
}

void CueController::OnPhysicsStep() {
    if (Data().shotingInProgress) {
        UpdateShotCue();
    }
}

void CueController::OnFrame() {
    // The clock runs while the player aims and stands still from the shot until the next round
    // starts.
    if (Data().CountcuePlayTime) {
        CheckGameEnd();
    }
}

void CueController::ReadHitPoint() {
    CueControllerData& data = Data();
    const auto outsideDeadZone = [&data](float pivot) {
        // Each axis is tested by itself. With radius 0.5 a pivot of 0.2 lies 0.1 from the centre
        // and becomes 0, while 0.4 lies 0.2 away and stays 0.4.
        return std::abs(pivot * data.ballRadius) < kDeadZone ? 0 : pivot;
    };
    data.rotationDisplacement = {outsideDeadZone(data.cueBallPivotX), outsideDeadZone(data.cueBallPivotY)};
}

void CueController::OnControlCue() {
    CueControllerData& data = Data();
    ReadHitPoint();
    data.checkCuePosition = kForward * -data.ballRadius;
    // With radius 0.5 and a pull-back of 2 the cue sits 2.5 behind the centre. checkCuePosition
    // leaves out the pull-back, as it marks where the stroke ends.
    data.cueRotation->SetLocalPosition(data.checkCuePosition - kForward * data.cueDisplacement);
}

bool CueController::CheckShotCue() {
    CueControllerData& data = Data();
    // The cue is away from the strike until the next round starts, and once the game has ended.
    if (!data.allIsSleeping || !data.IsCueComponentShow) {
        return false;
    }
    // A pull-back of 3 out of 10 gives force 0.3, and one beyond the maximum still gives 1.
    const float force = std::clamp(data.cueDisplacement / data.cueMaxDisplacement, kLeastForce, 1.0F);
    if (force <= kCancelledForce) {
        data.cueForceValue = 1;
        data.cueRotation->SetLocalPosition(data.cueRotationStrLocalPosition);
        return false;
    }

    // The hit point and the pull-back may have been set in this very frame.
    OnControlCue();
    // Has to be set before CalculateBallVelocity, which reads it. That call can follow ShotCue
    // because the cue strikes later, in UpdateShotCue.
    data.cueForceValue = force;
    ShotCue();
    CalculateBallVelocity();
    return true;
}

void CueController::ShotCue() {
    if (Data().allIsSleeping) {
        OnShotCue();
    }
}

void CueController::OnShotCue() {
    CueControllerData& data = Data();
    // Cleared before the routine below starts, as that routine would otherwise find the balls at
    // rest and go on to judge the round.
    data.allIsSleeping = false;
    data.othersSleeping = false;
    data.shotingInProgress = true;
    Restart(this, WaitWhenAllIsSleeping(), kWaitForRest);
    // Room for every ball that may fall, made now since nothing is allocated once the balls are moving.
    for (auto* records : {&data.BallInHolleRecords, &data.OtherBallInHolleRecords}) {
        (*records)[data.roundNumber].reserve(kLastBallId + 1);
    }

    data.CountcuePlayTime = false;
    data.canGoBackLastCueState = false;
    ShowCue(false);
    ShowCueTouchUI(false);
    ClearBallEff();
}

void CueController::UpdateShotCue() {
    constexpr float kStrikeWithinRadii = 0.1F;
    CueControllerData& data = Data();
    const Vec3 position = data.cueRotation->LocalPosition();
    // The share covers part of the remaining way, so the cue may never land exactly here; coming
    // within a tenth of a radius counts as the strike.
    const Vec3 target = data.checkCuePosition + data.cueRotationStrLocalPosition;
    if (glm::distance(position, target) >= kStrikeWithinRadii * data.ballRadius) {
        // Each step covers a share of the way: a tenth for the softest stroke, all of it at full force.
        const float share = std::min(Time::Delta() * 100 * (0.9F * data.cueForceValue + 0.1F), 1.0F);
        // With a step of 0.01 seconds and force 0.5 the share is 0.55. The cap at 1 keeps a long
        // step from carrying the cue past the target.
        data.cueRotation->SetLocalPosition(Lerp(position, target, share));
        return;
    }

    data.cueRotation->SetLocalPosition(target);
    // Ends the stroke before the ball is hit, so that CheckAllIsSleeping starts looking at the
    // balls again.
    data.shotingInProgress = false;
    data.cueDisplacement = 0;
    for (const Ref<BallController>& ball : data.ballControllers) {
        ball->inMove = true;
    }
    data.ballController->ShotBall();
}

void CueController::ActiveMainBall_AndTargetBall() {
    const CueControllerData& data = Data();
    data.ballController->bodyInitializer->Activate(transform()->Position());
    if (data.currentHitBallController) {
        data.ballController->FixedColliderRadius();
    }
}

// IDs names the balls to leave out, not the ones to activate. Balls that already have a body are
// passed over too.
void CueController::ActiveOther(std::initializer_list<int> IDs) {
    for (const Ref<BallController>& ball : Data().ballControllers) {
        if (ball->body() == nullptr && std::ranges::count(IDs, ball->id) == 0) {
            ball->bodyInitializer->Activate(ball->Position());
        }
    }
}

Routine CueController::AwakeSphereCollider() {
    co_await NextFrame();
    for (const Ref<BallController>& ball : Data().ballControllers) {
        ball->Require<SphereCollider>()->SetEnabled(true);
    }
}

void CueController::CheckAllIsSleeping() {
    CueControllerData& data = Data();
    // During the stroke the balls have not moved yet, and looking at them now would report the
    // shot as finished.
    if (data.shotingInProgress) {
        return;
    }
    data.othersSleeping = std::ranges::all_of(data.ballControllers, [](const Ref<BallController>& ball) {
        return ball->isMain || ball->IsSleeping();
    });
    // A cue ball in a pocket counts as resting, or the round could not end after it falls.
    data.allIsSleeping =
        data.othersSleeping && (data.ballController->ballIsOut || data.ballController->IsSleeping());
}

void CueController::InMove() {
    CueControllerData& data = Data();
    CheckAllIsSleeping();
    // Goes on only when the state changes, so the work below is not repeated for every check while
    // the balls roll or rest.
    if (data.allIsSleeping == data.oldAllIsSleeping) {
        return;
    }
    Log::Info("所有球状态:{}", data.allIsSleeping);
    SetOnChengSleeping();
    if (data.allIsSleeping) {
        Restart(this, WaitAndShowLineAndSphere(false), kRemoveBodies);
    }
    for (const Ref<BallController>& ball : data.ballControllers) {
        ball->inMove = !data.allIsSleeping;
    }
}

Routine CueController::WaitAndShowLineAndSphere(bool /*isFirst*/) {
    // Waits at least one frame, and longer while the cue ball is off the table. By then another
    // shot may have begun, hence the second look at allIsSleeping.
    do {
        co_await NextFrame();
    } while (Data().ballController->ballIsOut);
    if (Data().allIsSleeping) {
        OnShowLineAndSphere();
    }
}

void CueController::OnShowLineAndSphere() {
    // Back to full force, so that velocities predicted for the next aim do not carry the strength
    // of the last shot.
    Data().cueForceValue = 1;
    for (const Ref<BallController>& ball : Data().ballControllers) {
        ball->bodyInitializer->DeActivate();
    }
}

Routine CueController::WaitWhenAllIsSleeping() {
    while (!Data().allIsSleeping) {
        co_await NextFrame();
    }
    co_await Seconds(kPauseBeforeJudging);
    // The game may have been ended from outside while the balls rolled.
    if (!Data().isEnd) {
        // With the cue ball in a pocket the bodies are still there, and the next aim must not see them.
        OnShowLineAndSphere();
        OnRoundMoment();
    }
    // Cleared after OnRoundMoment has run, and also when the game was ended early.
    Data().firstHitBall = nullptr;
}

void CueController::ShowCue(bool show) {
    CueControllerData& data = Data();
    Log::Info("ShowCue{}", show);
    data.IsCueComponentShow = show;
    // Showing the cue turns its picture on, but hiding it here leaves the picture alone;
    // PutCueAway is what turns it off.
    if (show && data.CueUI) {
        data.ShowCueUISprite(true);
    }
    Facade().OnShowLineAndSphere(show);
    // OnShotCue clears allIsSleeping before hiding the cue, so the controller stays in place
    // during a shot and moves to the cue ball once it rests.
    if (data.allIsSleeping) {
        transform()->SetPosition(data.ballController->Position());
    }
}

void CueController::PutCueAway() {
    ShowCue(false);
    Data().ShowCueUISprite(false);
}

void CueController::ShowCueTouchUI(bool show) {
    (show ? Facade().EnableMoveCue : Facade().DisableMoveCue)();
}

// The menu controller must exist whenever the cue is shown, because it is used here without a
// test.
bool CueController::isCanDrawLineAndSphere() const {
    return Data().IsCueComponentShow && MenuControllerGenerator::controller()->canControlCue;
}

void CueController::ClearBallEff() {
    for (const Ref<BallController>& ball : Data().ballControllers) {
        ball->ClearEff();
        ball->ClearTargetEff();
    }
}

// The volume picks which clip to play, whereas in OnPlayBallSound it sets the loudness of the cue
// ball's own source.
void CueController::OnPlayCueSound(float volume) const {
    PlaySound(ClipForLevel(CueControllerData::adClips, volume));
}

void CueController::OnPlayBallSound(float volume) const {
    if (const Ref<AudioSource> source = Data().ballController->FindComponent<AudioSource>()) {
        source->SetVolume(volume);
        source->Play();
    }
}

void CueController::PlaySound(std::string_view ac, float volume) {
    SoundManager::Instance()->PlaySound2D(ac, volume);
}

} // namespace Game
