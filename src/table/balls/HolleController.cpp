/*
 * Turns a ball's entry into the pocket's trigger into a pot. The handler plays a sound by the
 * ball's speed, then `RessetBall` takes the ball off the table, starts its drop and tells the cue
 * controller. `cueController` must be set before a ball can be taken.
 */
#include "table/balls/HolleController.h"

#include "table/cue/CueController.h"

namespace Game {

ENGINE_COMPONENT(HolleController);

void HolleController::Describe(Fields& fields) {
    fields("id", id);
    fields("EffNode", EffNode);
    fields("paths", paths);
    fields("neighbors", neighbors);
}

void HolleController::OnCreated() {
    for (const Ref<SceneObject>& point : paths) {
        // World positions are copied once, so moving a point later does not change the drop.
        Pos.push_back(point->Position());
    }
    if (const Ref<Renderer> outline = FindComponent<Renderer>()) {
        outline->SetEnabled(false);
    }
    Require<Collider>()->OnTriggerEnter.Add(this, &HolleController::OnTriggerEnter);
}

void HolleController::OnTriggerEnter(Collider& other) {
    const Ref<BallController> ball = other.FindComponent<BallController>();
    if (!ball || ball->ballIsOut || !cueController) {
        return;
    }
    const RigidBody* body = ball->body();
    OnPlaySound(body != nullptr ? cueController->Data().SpeedLevel(body->Velocity()) : 0);
    RessetBall(*ball);
}

void HolleController::OnPlaySound(float volume) const {
    CueController::PlaySound(ClipForLevel(cueController->Data().holeClips, volume));
}

void HolleController::RessetBall(BallController& ballController) {
    // Set first, so that another trigger entry is ignored. The pocket must also be chosen before
    // the drop, which reads its points.
    ballController.ballIsOut = true;
    ballController.OnSetHoleSpline(splineCurrentLungth, id);
    ballController.OnCheckHolle();
    ballController.AnimationInHole();
    cueController->BallInHoleCallBack(ballController, *this);

    CueControllerData& data = cueController->Data();
    // Or-ing keeps the flag up when further balls drop after this one.
    data.isMainInHole |= ballController.isMain;
    data.isBlackInHole |= ballController.isBlack;
}

bool HolleController::haveNeighbors(const Ref<HolleController>& holleController) const {
    return holleController &&
           std::find(neighbors.begin(), neighbors.end(), holleController) != neighbors.end();
}

} // namespace Game
