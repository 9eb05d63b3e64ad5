/*
 * Moves an object towards a target a little each frame and raises onFinished once it is close
 * enough. Begin sets up a run, and OnFrame carries it out and switches the component off at the
 * end.
 */
#include "ui/core/scroll/SSpringPosition.h"

#include "widgets/scroll/Spring.h"

namespace Game {
namespace {

/// Shares of the squared distance at the start.
constexpr float kWorldThreshold = 0.001F;
constexpr float kLocalThreshold = 0.00001F;

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

Ref<SSpringPosition> SSpringPosition::Begin(const Ref<SceneObject>& object, Vec3 position, float strength) {
    Ref<SSpringPosition> spring = object->FindOrAddComponent<SSpringPosition>();
    spring->target = position;
    spring->strength = strength;
    spring->onFinished.Clear();
    // A spring that is still running keeps its threshold when it gets a new target. worldSpace and
    // ignoreTimeScale also keep their earlier values.
    if (!spring->IsEnabled()) {
        spring->mThreshold = 0;
        spring->SetEnabled(true);
    }
    return spring;
}

void SSpringPosition::OnFrame() {
    const Vec3 from = worldSpace ? transform()->Position() : transform()->LocalPosition();
    if (mThreshold == 0) {
        // At a local distance of 100 the square is 10000 and the threshold 0.1, so the object
        // snaps to the target from about 0.32 away.
        mThreshold = SquaredDistance(from, target) * (worldSpace ? kWorldThreshold : kLocalThreshold);
    }
    const Vec3 sprung =
        SpringLerp(from, target, strength, ignoreTimeScale ? Time::RealDelta() : Time::Delta());
    const bool arrived = SquaredDistance(sprung, target) <= mThreshold;
    if (worldSpace) {
        transform()->SetPosition(arrived ? target : sprung);
    } else {
        transform()->SetLocalPosition(arrived ? target : sprung);
    }
    if (arrived) {
        // Disabling comes before the event, so a handler may call Begin again without its new run
        // being switched off.
        SetEnabled(false);
        onFinished(*this);
    }
}

} // namespace Game
