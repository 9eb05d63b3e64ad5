/*
 * Converts between world space and screen pixels, and builds the matrix for drawing. HalfView
 * gives the extent of the view at a distance, and the matrix and both point conversions rest on
 * it, so they agree. A camera is registered with Rendering only while it is active, and Main
 * searches just those.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Rendering.h"

namespace engine {
namespace {

/// Keeps a point in the plane of a perspective camera from projecting to infinity.
constexpr float kLeastDistance = 1e-6F;

void ParseLayers(std::string_view text, LayerMask& mask) {
    // The names replace the default mask instead of adding to it.
    mask = 0;
    for (const std::string_view name : Split(text, " ;")) {
        if (Layers::Find(name) < 0) {
            throw std::invalid_argument("there is no such layer");
        }
        mask |= Layers::Mask(Layers::Find(name));
    }
}

} // namespace

ENGINE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Rendering::Get().Cameras()) {
        if (camera->sceneObject()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

Vec2 Camera::HalfView(float distance) const {
    const Vec2 screen = Screen::Size();
    // The field of view is the full vertical angle: 60 degrees at distance 10 gives a half height
    // of about 5.77. An orthographic view is the same size at every distance.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * screen.x / screen.y, halfHeight};
}

Mat4 Camera::ViewProjection() const {
    const Mat4 view =
        glm::translate(glm::mat4_cast(glm::inverse(transform()->Rotation())), -transform()->Position());
    // The frustum's sides are given where they cut the near plane, hence that distance.
    const Vec2 half = HalfView(nearPlane);
    return (orthographic ? glm::orthoLH(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                         : glm::frustumLH(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)) *
           view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::inverse(transform()->Rotation()) * (world - transform()->Position());
    // Behind a perspective camera z is negative, which mirrors x and y, so callers must check the
    // sign of the returned z.
    const Vec2 fromCenter =
        Vec2(seen) / HalfView(std::abs(seen.z) < kLeastDistance ? kLeastDistance : seen.z);
    return {(fromCenter + 1.0F) * Vec2(Screen::Size()) / 2.0F, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 fromCenter = Vec2(screen) / Vec2(Screen::Size()) * 2.0F - 1.0F;
    // The screen's z is the depth along the camera's forward axis, not the length of the slanted
    // line to the point.
    return transform()->Position() +
           transform()->Rotation() * Vec3(fromCenter * HalfView(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearPlane));
    // Orthographic rays are all parallel; perspective ones spread from the camera's position
    // through the point on the near plane.
    return {origin, orthographic ? transform()->Forward() : Normalized(origin - transform()->Position())};
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic);
    fields("size", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("near", nearPlane);
    fields("far", farPlane);
    fields("depth", depth);
    fields.Custom("layers", cullingMask, ParseLayers);
    fields("background", background);
}

void Camera::OnActivated() {
    Rendering::Get().Add(*this);
}

void Camera::OnDeactivated() {
    Rendering::Get().Remove(*this);
}

} // namespace engine
