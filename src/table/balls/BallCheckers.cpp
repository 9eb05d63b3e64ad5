/*
 * Looks through the balls in play at a fixed interval and pushes those that overlap this object's
 * box out along its forward axis.
 */
#include "table/balls/BallCheckers.h"

#include "table/VectorOperator.h"
#include "table/cue/CueController.h"

namespace Game {
namespace {

constexpr float kCheckPeriod = 0.3F;
constexpr float kOvershoot = 1.01F;

} // namespace

ENGINE_COMPONENT(BallCheckers);

void BallCheckers::Describe(Fields& fields) {
    fields("cueController", cueController);
}

void BallCheckers::OnCreated() {
    if (const Ref<Renderer> outline = FindComponent<Renderer>()) {
        outline->SetEnabled(false);
    }
}

void BallCheckers::OnFirstFrame() {
    ExposeMethod("CheckBalls", Action([this] { CheckBalls(); }));
    CallRepeating("CheckBalls", 0, kCheckPeriod);
}

void BallCheckers::CheckBalls() const {
    if (!cueController) {
        return;
    }
    const SceneObject& box = *transform();
    const float radius = cueController->Data().ballRadius;
    for (const Ref<BallController>& ball : cueController->Data().ballControllers) {
        if (!ball->ballIsOut && VectorOperator::sphereInCube(ball->Position(), -radius, box)) {
            // The way until the ball's rear clears the front face: radius 0.5, local z 0.25 and a
            // depth of 2 give 1.25. The overshoot matters because the overlap test counts mere
            // touching, so an exact move could be caught again.
            const float depth =
                radius - VectorOperator::getLocalPosition(box, ball->Position()).z + box.Scale().z / 2;
            ball->MoveTo(ball->Position() + box.Forward() * (depth * kOvershoot));
        }
    }
}

} // namespace Game
