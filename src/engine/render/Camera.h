#pragma once

#include "engine/core/EngineComponent.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

/// Looks along its object's +z, with +y up the screen. Screen points are pixels from the bottom left;
/// their z is the distance in front of the camera.
class Camera : public EngineComponent {
public:
    /// The active camera whose object is tagged "MainCamera", or null.
    static Ref<Camera> Main();

    bool orthographic = true;
    float orthographicSize = 5; ///< Half the height of the view, in world units.
    float fieldOfView = 60;     ///< From top to bottom, in degrees.
    float nearPlane = 0.1F;
    float farPlane = 1000;
    int depth = 0; ///< Cameras draw in rising depth, each over the one before.
    LayerMask cullingMask = ~Layers::Mask({"UI"});
    Color background = kBlack; ///< The screen is cleared to that of the first camera.

    Mat4 ViewProjection() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfView(float distance) const;
};

} // namespace engine
