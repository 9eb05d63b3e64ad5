/*
 * Lets circular knobs drive a marker and a camera rig. Each component subscribes to
 * CircularSliderPress of its own knob and reads the knob's displacement on each call.
 */
#include "table/legacy/controls/KnobControls.h"

#include "table/cue/CueController.h"

namespace Game {

ENGINE_COMPONENT(BallPivotController);
ENGINE_COMPONENT(Camera3DController);

void BallPivotController::Describe(Fields& fields) {
    fields("circularSlider", circularSlider);
    fields("radius", radius);
    fields("cueController", cueController);
}

void BallPivotController::OnFirstFrame() {
    circularSlider->CircularSliderPress.Add(this, &BallPivotController::SlideBallPivot);
    // The centre for the limit and for Reset, in world space, so it has to be taken before the
    // knob first moves the marker.
    strPosition = transform()->Position();
}

void BallPivotController::SlideBallPivot(CircularSlider& knob) {
    transform()->SetLocalPosition({-knob.displacementZ, knob.displacementX, 0});
    const Vec3 offset = transform()->Position() - strPosition;
    // The marker is placed first and measured after, in world space; beyond the radius it is drawn
    // back to the rim in the same direction.
    if (glm::length(offset) > radius) {
        transform()->SetPosition(strPosition + radius * Normalized(offset));
    }
}

void BallPivotController::SetPosition(Vec3 localPosition) const {
    constexpr float kDeadZone = 0.15F;
    // Snapping comes before scaling: with a radius of 0.75, 0.1 becomes 0 and 0.2 becomes 0.15.
    const auto snapped = [](float value) { return std::abs(value) < kDeadZone ? 0 : value; };
    transform()->SetLocalPosition(radius *
                                  Vec3(snapped(localPosition.x), snapped(localPosition.y), localPosition.z));
}

void Camera3DController::Describe(Fields& fields) {
    fields("camera3dSlider", camera3dSlider);
    fields("rotator", rotator);
    fields("rotationSpeed", rotationSpeed);
    fields("minAngle", minAngle);
    fields("maxAngle", maxAngle);
    fields("cueController", cueController);
}

void Camera3DController::OnCreated() {
    camera3dSlider->CircularSliderPress.Add(this, &Camera3DController::Rotate3DCamera);
    // Starts from the tilt the rotator already has, so the first press carries on from it.
    rotation = rotator->LocalEuler().x;
}

void Camera3DController::Rotate3DCamera(CircularSlider& knob) {
    const float degrees = rotationSpeed * Time::Delta();
    transform()->SetLocalRotation(transform()->LocalRotation() *
                                  AngleAxis(-degrees * knob.displacementZ, kUp));
    // Tilts at half the turning rate. At speed 5 and a frame of 0.02 seconds, a full displacement
    // turns by 0.1 degrees and tilts by 0.05, within the two limits.
    rotation = std::clamp(rotation - degrees / 2 * knob.displacementX, minAngle, maxAngle);
    rotator->SetLocalEuler({rotation, 0, 0});
}

} // namespace Game
