/*
 * Passes one ball back and forth between its scene object and the solver. BeginStep puts the
 * object's place and the tunable fields into m_State; EndStep takes the solved ball back, then
 * moves and turns the object. EndStep relies on the BeginStep before it for the previous position.
 * The drawn pose blends from that stored pose to the present one.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("maxAngularSpeed", maxAngularSpeed);
}

void RigidBody::OnActivated() {
    if (!m_Collider) {
        m_Collider = Require<SphereCollider>();
    }
    m_Collider->m_Body = this;
    m_PreviousPosition = transform()->Position();
    m_PreviousRotation = transform()->LocalRotation();
    m_WrittenPosition = transform()->LocalPosition();
    m_State = {.position = m_PreviousPosition, .radius = m_Collider->Shape().radius};
    PerRun<PhysicsWorld>().bodies.Add(this);
}

void RigidBody::OnDeactivated() {
    if (m_Collider) {
        m_Collider->m_Body = nullptr;
    }
    PerRun<PhysicsWorld>().bodies.Remove(this);
}

void RigidBody::SetAngularVelocity(Vec3 spin) {
    const float speed = glm::length(spin);
    m_State.spin = speed > maxAngularSpeed ? spin * (maxAngularSpeed / speed) : spin;
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    // With mass 1 and radius 0.5 the gyration is 0.1, so an impulse of 1 adds 10 radians a second.
    SetAngularVelocity(AngularVelocity() + impulse / (mass * static_cast<float>(m_State.Gyration())));
}

bool RigidBody::IsSleeping() const {
    return m_State.IsSlowerThan(Physics::Settings().sleepThreshold);
}

bool RigidBody::IsWhereTheSolverLeftIt() const {
    return transform()->LocalPosition() == m_WrittenPosition;
}

Vec3 RigidBody::DrawnPosition() const {
    const Vec3 position = transform()->Position();
    const bool isBetweenSteps = IsActiveAndEnabled() && IsSimulated() && IsWhereTheSolverLeftIt();
    // An object that was moved since the last step shows at its new place at once instead of
    // sliding there.
    return isBetweenSteps ? Lerp(m_PreviousPosition, position, Time::StepFraction()) : position;
}

Quat RigidBody::DrawnRotation() const {
    const Quat& local = transform()->LocalRotation();
    if (!IsActiveAndEnabled() || !IsSimulated()) {
        return transform()->Rotation();
    }
    // The world rotation times the inverse of the local one leaves the parent's, under which the
    // two local rotations are blended.
    return transform()->Rotation() * glm::conjugate(local) *
           glm::slerp(m_PreviousRotation, local, Time::StepFraction());
}

const physics::Ball& RigidBody::BeginStep() {
    // The solver's own position is the more exact, so it is replaced only when somebody moved the object.
    if (!IsWhereTheSolverLeftIt()) {
        m_State.position = transform()->Position();
    }
    m_PreviousPosition = m_State.position;
    m_PreviousRotation = transform()->LocalRotation();
    m_State.mass = mass;
    m_State.drag = drag;
    m_State.angularDrag = angularDrag;
    m_State.restitution = m_Collider->restitution;
    m_State.isTrigger = m_Collider->isTrigger;
    return m_State;
}

void RigidBody::EndStep(const physics::Ball& state, float dt) {
    SceneObject& object = *transform();
    m_State = state;
    if (Vec3(state.position) != m_PreviousPosition) {
        object.SetPosition(state.position);
    }
    // Read back rather than computed, so that rounding inside SetPosition is not mistaken for a
    // move by the exact comparison.
    m_WrittenPosition = object.LocalPosition();

    // For the small turn of one step the half angle stands for its own sine.
    const Vec3 halfTurn = AngularVelocity() * (dt / 2);
    if (halfTurn != Vec3(0)) {
        // The spin is about world axes, so the turn multiplies from the left. Normalizing undoes
        // the length it adds.
        object.SetRotation(glm::normalize(Quat(1, halfTurn) * object.Rotation()));
    }
}

} // namespace engine
