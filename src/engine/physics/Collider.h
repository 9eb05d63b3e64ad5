#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Collider;
class RigidBody;

struct Collision {
    Collider& other;
    Vec3 relativeVelocity; ///< Of this collider against the other, just before they met.
    Vec3 grip;             ///< What a wall's friction against side spin added to the velocity.
    bool isLatest;         ///< Nothing else struck this collider later in the same step.
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0}; ///< Out of the surface that was met.
    float distance = 0;
};

/// A shape on its object's layer. It takes part in contacts and casts while it is active and enabled.
class Collider : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool IsOn(LayerMask mask) const { return (Layers::Mask(sceneObject()->Layer()) & mask) != 0; }

    /// Where a sphere moving along `ray` first touches it, unless the sphere starts inside.
    virtual std::optional<RaycastHit> Cast(const Ray& ray, float radius, float reach) = 0;
    virtual bool Overlaps(Vec3 centre, float radius) = 0;

    /// A trigger stops nothing; it reports the bodies that enter it.
    bool isTrigger = false;
    float restitution = 1;
    float friction = 0;

    /// Raised on both sides after the step in which they met. Staying in touch is no new meeting.
    Event<const Collision&> OnCollisionEnter;
    Event<Collider&> OnTriggerEnter;
};

/// Everything within `radius` of a segment: the only kind of shape that bodies can strike.
/// The values are local; the radius grows with the object's largest scale.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float reach) override;
    bool Overlaps(Vec3 centre, float radius) override;

    /// In world space.
    const physics::Capsule& Shape();

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    Vec3 m_From{0};
    Vec3 m_To{0};
    float m_Radius = 0.5F;
    physics::Capsule m_Shape;
    std::optional<std::uint32_t> m_ShapeVersion;
    RigidBody* m_Body = nullptr; ///< While one is moving it.
};

/// A capsule of no length, around its object's origin.
class SphereCollider : public CapsuleCollider {};

/// A box that casts can meet; bodies pass through it. A sphere cast takes its corners as sharp.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float reach) override;
    bool Overlaps(Vec3 centre, float radius) override;

    Vec3 center{0};
    Vec3 size{1};

private:
    Vec3 ToBox(Vec3 point) const;
    Vec3 HalfSize() const;
};

/// The level ground whose `friction` turns sliding into rolling, for bodies whose layer collides with it.
class FloorCollider : public BoxCollider {
public:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace engine
