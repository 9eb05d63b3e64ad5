/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. Setters mark the cached matrix of the object and its branch as stale, and
 * LocalToWorld rebuilds it on the next read, parents first. World setters convert into the
 * parent's space and then use the local setters.
 */
#include "engine/core/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_LocalPosition, position) != position) {
        InvalidateTransform();
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) {
        InvalidateTransform();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) {
        InvalidateTransform();
    }
}

// The early stop relies on LocalToWorld refreshing all ancestors along with an object, so a fresh
// object has no stale one above it.
void SceneObject::InvalidateTransform() {
    // Everything under a stale object is stale already.
    if (!std::exchange(m_TransformIsStale, true)) {
        for (const auto& child : m_Children) {
            child->InvalidateTransform();
        }
    }
}

const Mat4& SceneObject::LocalToWorld() const {
    if (std::exchange(m_TransformIsStale, false)) {
        Mat4 local = glm::mat4_cast(m_LocalRotation);
        for (int axis = 0; axis < 3; ++axis) {
            local[axis] *= m_LocalScale[axis];
        }
        // The columns now apply scale, then rotation, then translation. With scale 2, no rotation
        // and position x = 5, local x = 1 lands at 2 + 5 = 7.
        local[3] = Vec4(m_LocalPosition, 1);
        m_LocalToWorld = m_Parent != nullptr ? m_Parent->LocalToWorld() * local : local;
        ++m_TransformVersion;
    }
    return m_LocalToWorld;
}

std::uint32_t SceneObject::TransformVersion() const {
    // Counts pending changes first. Several setter calls between two reads raise the version by
    // just one.
    LocalToWorld();
    return m_TransformVersion;
}

Vec3 SceneObject::Position() const {
    return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

Quat SceneObject::Rotation() const {
    return m_Parent != nullptr ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vec3 SceneObject::Scale() const {
    const Mat4& axes = LocalToWorld();
    // Lengths lose the sign, so a mirrored axis with scale -1 reads as 1.
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent != nullptr ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return LocalToWorld() * Vec4(local, 1);
}

// Undoes the parents first, then this object's translation, rotation and scale: with position x =
// 5 and scale 2, world x = 7 gives (7 - 5) / 2 = 1. The conjugate is the inverse only for a
// rotation of unit length.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = m_LocalScale[axis] != 0 ? local[axis] / m_LocalScale[axis] : 0;
    }
    return local;
}

} // namespace engine
