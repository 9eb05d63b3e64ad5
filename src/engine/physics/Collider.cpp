/*
 * Answers casts and overlap tests against capsules and boxes. Activation enters a collider in the
 * lists of `PhysicsWorld` from which casts, contacts and floor grip are worked out, and
 * deactivation takes it out again. Capsules are tested in world space through a cached shape,
 * while boxes turn the query into their own axes and turn the normal back.
 */
#include "engine/physics/Collider.h"

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics::Vector;

ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(FloorCollider);

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("restitution", restitution);
    fields("friction", friction);
}

void Collider::OnActivated() {
    PerRun<PhysicsWorld>().colliders.Add(this);
}

void Collider::OnDeactivated() {
    PerRun<PhysicsWorld>().colliders.Remove(this);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
    fields("radius", m_Radius);
}

void CapsuleCollider::OnActivated() {
    Collider::OnActivated();
    PerRun<PhysicsWorld>().capsules.Add(this);
}

void CapsuleCollider::OnDeactivated() {
    Collider::OnDeactivated();
    PerRun<PhysicsWorld>().capsules.Remove(this);
}

const physics::Capsule& CapsuleCollider::Shape() {
    const SceneObject& object = *sceneObject();
    const std::uint32_t version = object.TransformVersion();
    // The stored version is empty at first, so the first call builds the shape; later calls
    // rebuild it only when the transform's version has changed.
    if (std::exchange(m_ShapeVersion, version) != version) {
        // Taken from the local scales, since a size read off the matrix wavers as the object turns.
        float radius = m_Radius;
        // Each level multiplies by its largest scale: a radius of 0.5 with scale (1, 2, 1) under a
        // parent of scale 3 gives 0.5 * 2 * 3 = 3.
        for (Ref<SceneObject> node = sceneObject(); node; node = node->Parent()) {
            const Vec3 scale = glm::abs(node->LocalScale());
            radius *= std::max({scale.x, scale.y, scale.z});
        }
        m_Shape = {object.TransformPoint(m_From), object.TransformPoint(m_To), radius};
    }
    return m_Shape;
}

std::optional<RaycastHit> CapsuleCollider::Cast(const Ray& ray, float radius, float reach) {
    const physics::Capsule& shape = Shape();
    // The direction serves as the velocity, so the time of impact is a distance as long as the
    // direction has length one.
    const physics::Sweep sweep{ray.origin, ray.direction, radius};
    const std::optional<double> distance = physics::TimeOfImpact(sweep, shape, reach);
    // A start deeper than `kTouching` counts as inside and meets nothing; a sphere that merely
    // touches and moves inwards is still a hit, at a distance of about 0.
    if (!distance || shape.Gap(sweep.position) < radius - physics::kTouching) {
        return std::nullopt;
    }
    const Vector centre = sweep.position + sweep.velocity * *distance;
    const Vector normal = glm::normalize(centre - shape.Nearest(centre));
    return RaycastHit{this, centre - normal * sweep.radius, normal, static_cast<float>(*distance)};
}

bool CapsuleCollider::Overlaps(Vec3 centre, float radius) {
    return Shape().Gap(centre) < radius - physics::kTouching;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("size", size);
}

// The conjugate undoes a unit rotation. Scale is left in, so lengths remain world lengths and
// `HalfSize` has to carry the scale.
Vec3 BoxCollider::ToBox(Vec3 point) const {
    return glm::conjugate(transform()->Rotation()) * (point - transform()->TransformPoint(center));
}

Vec3 BoxCollider::HalfSize() const {
    return glm::abs(size) * transform()->Scale() / 2.0F;
}

std::optional<RaycastHit> BoxCollider::Cast(const Ray& ray, float radius, float reach) {
    const Quat rotation = transform()->Rotation();
    const physics::Sweep sweep{ToBox(ray.origin), glm::conjugate(rotation) * ray.direction, radius};
    const Vector half = HalfSize();
    const std::optional<double> distance = physics::TimeOfImpact(sweep, half, reach);
    if (!distance) {
        return std::nullopt;
    }

    // The face that was met is the one the sphere stands furthest out from.
    const Vector beyond = glm::abs(sweep.position + sweep.velocity * *distance) - half;
    // For half sizes of 1, radius 0.5 and a start at (-4, 0, 0) along +x, the centre stops at x =
    // -1.5 and `beyond` is (0.5, -1, -1), which picks x; the normal points against the motion, to
    // -x.
    const int inPlane = beyond.x >= beyond.y ? 0 : 1;
    const int axis = beyond[inPlane] >= beyond.z ? inPlane : 2;
    Vec3 normal{0};
    normal[axis] = sweep.velocity[axis] < 0 ? 1 : -1;
    normal = rotation * normal;
    const auto travelled = static_cast<float>(*distance);
    return RaycastHit{this, ray.origin + ray.direction * travelled - normal * radius, normal, travelled};
}

bool BoxCollider::Overlaps(Vec3 centre, float radius) {
    return glm::length(glm::max(glm::abs(ToBox(centre)) - HalfSize(), 0.0F)) <= radius;
}

void FloorCollider::OnActivated() {
    BoxCollider::OnActivated();
    PerRun<PhysicsWorld>().floors.Add(this);
}

void FloorCollider::OnDeactivated() {
    BoxCollider::OnDeactivated();
    PerRun<PhysicsWorld>().floors.Remove(this);
}

} // namespace engine
