/*
 * Switches a ball's body on for a shot and off afterwards. `Activate` only notes the request, and
 * the next physics step carries it out. `InitializeBodies` must come first, as the collider is
 * used unchecked.
 */
#include "table/balls/BodyInitializer.h"

#include "table/cue/CueController.h"

namespace Game {

void BodyInitializer::InitializeBodies() {
    m_Body = FindComponent<RigidBody>();
    ballCollider = Require<SphereCollider>();
    position = transform()->Position();
}

RigidBody* BodyInitializer::body() const {
    RigidBody* body = m_Body.Get();
    return body != nullptr && body->IsEnabled() ? body : nullptr;
}

void BodyInitializer::Activate(Vec3 position) {
    this->position = position;
    isAdd = false;
    ballCollider->isTrigger = false;
}

void BodyInitializer::DeActivate() {
    if (m_Body) {
        m_Body->SetEnabled(false);
    }
    // Also cancels a request that no step has met yet.
    isAdd = true;
    ballCollider->isTrigger = true;
}

void BodyInitializer::OnPhysicsStep() {
    if (std::exchange(isAdd, true) || !m_Body) {
        return;
    }
    transform()->SetPosition(position);
    if (cueController) {
        m_Body->drag = cueController->Data().球体的空气阻力;
        m_Body->angularDrag = cueController->Data().球体的角速度阻力;
    }
    m_Body->SetEnabled(true);
    // Raised last, since `body()` is null to listeners until the body is enabled.
    OnActivate(*this);
}

} // namespace Game
