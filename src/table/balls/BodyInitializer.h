#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/Prelude.h"

namespace Game {

class CueController;

/// Gives a ball its body for the length of a shot. At rest a ball has none, and its collider is a trigger.
class BodyInitializer : public EngineComponent {
public:
    /// Last in a step, so that a body asked for in a step moves in that step.
    int ExecutionOrder() const override { return 2; }
    void OnPhysicsStep() override;

    void InitializeBodies();

    /// The collider turns solid now; the body comes with the next physics step, at `position`.
    void Activate(Vec3 position);
    void DeActivate();

    /// Null while the ball rests.
    RigidBody* body() const;

    /// True while the collider is a trigger: the ball is *not* in play.
    bool IsActive() const { return ballCollider && ballCollider->isTrigger; }

    /// Raised right after a body was added.
    Event<BodyInitializer&> OnActivate;
    Ref<CueController> cueController;

private:
    Vec3 position{0};
    bool isAdd = true;     ///< False while a body is owed.
    Ref<RigidBody> m_Body; ///< Switched off between shots. A ball made without one never moves.
    Ref<SphereCollider> ballCollider;
};

} // namespace Game
