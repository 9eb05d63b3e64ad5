#pragma once

#include "table/legacy/kit/CircularSlider.h"

namespace Game {

class CueController;

/// Moves a hit-point marker with a knob, within `radius` of where it started. The shot does not read it.
class BallPivotController final : public EngineComponent {
public:
    void SlideBallPivot(CircularSlider& knob);

    /// In units of the radius; an x or y near the middle snaps to it.
    void SetPosition(Vec3 localPosition) const;
    void Reset() const { transform()->SetPosition(strPosition); }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Ref<CircularSlider> circularSlider;
    float radius = 0.75F;
    Vec3 strPosition{0};
    Ref<CueController> cueController; ///< Not read.
};

/// Turns a camera rig, and tilts its `rotator`, for as long as a knob is held.
class Camera3DController final : public EngineComponent {
public:
    void Rotate3DCamera(CircularSlider& knob);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<CircularSlider> camera3dSlider;
    Ref<SceneObject> rotator;
    float rotationSpeed = 5; ///< Degrees a second with the knob at its rim; it tilts at half of that.
    float minAngle = 10;
    float maxAngle = 45;
    float rotation = 0;               ///< The tilt.
    Ref<CueController> cueController; ///< Not read.
};

} // namespace Game
