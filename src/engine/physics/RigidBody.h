#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Solver.h"

namespace engine {

/// Lets the solver move and turn its object, which must have a `SphereCollider`; its height stays as it
/// is. Enabling and disabling it costs nothing, and it starts from rest each time it is enabled.
/// Setting the object's position moves the body there.
class RigidBody : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    Vec3 Velocity() const { return m_State.velocity; }
    void SetVelocity(Vec3 velocity) { m_State.velocity = velocity; }

    /// Radians a second, held to `maxAngularSpeed`.
    Vec3 AngularVelocity() const { return m_State.spin; }
    void SetAngularVelocity(Vec3 spin);
    void AddTorqueImpulse(Vec3 impulse);

    /// Slower than the sleep threshold, at its centre and at its surface.
    bool IsSleeping() const;

    /// Where to draw it: between the last two steps, since steps do not keep time with frames.
    Vec3 DrawnPosition() const;
    Quat DrawnRotation() const;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    float maxAngularSpeed = 100;

private:
    friend class PhysicsWorld;

    bool IsSimulated() const { return m_Collider->IsActiveAndEnabled(); }
    bool IsWhereTheSolverLeftIt() const;
    const physics::Ball& BeginStep();
    void EndStep(const physics::Ball& state, float dt);

    Ref<SphereCollider> m_Collider;
    physics::Ball m_State;
    Vec3 m_PreviousPosition{0};
    Quat m_PreviousRotation = kNoRotation;
    Vec3 m_WrittenPosition{0}; ///< The local position, as of the last step.
};

} // namespace engine
