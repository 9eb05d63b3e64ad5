/*
 * Turns a drag on a round pad into two displacements. OnButtonDown selects the pad and shows the
 * knob, OnButton moves the knob and raises CircularSliderPress while isSelected is set, and
 * OnButtonUp returns the knob to strPosition and zeroes both values. The global controller's
 * canRotateCue goes off with the press and on again in OnButtonUp.
 */
#include "table/legacy/kit/CircularSlider.h"

#include "engine/render/Renderer.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {

ENGINE_COMPONENT(CircularSlider);

void CircularSlider::Describe(Fields& fields) {
    fields("touch", touch);
    fields("radius", radius);
    fields("cueCamera", cueCamera);
}

bool CircularSlider::OnButtonDown(const RaycastHit& hit) {
    if (!IsOwn(hit)) {
        return false;
    }
    MenuControllerGenerator::controller()->canRotateCue = false;
    isSelected = true;
    ShowKnob(true);
    return true;
}

bool CircularSlider::OnButton(const RaycastHit& hit) {
    if (!isSelected) {
        return false;
    }
    touch->SetPosition(KnobPlace(hit));
    const Vec3 offset = touch->Position() - transform()->Position();
    // The knob is bounded around strPosition but measured from the object, so the clamp keeps the
    // range where the two differ. With radius 2, a knob 1 to the right gives 0.5.
    displacementX = std::clamp(glm::dot(offset, transform()->Right()) / radius, -1.0F, 1.0F);
    displacementZ = std::clamp(glm::dot(offset, transform()->Forward()) / radius, -1.0F, 1.0F);
    CircularSliderPress(*this);
    return true;
}

/// Under the pointer, or on the rim towards it as the camera sees it.
Vec3 CircularSlider::KnobPlace(const RaycastHit& hit) const {
    const Vec3 pull = hit.point - strPosition;
    if (IsOwn(hit) && glm::length(pull) < radius) {
        return hit.point;
    }
    const Vec3 view = cueCamera->transform()->Forward();
    // Removing the part of the pull along the view leaves a direction square to it.
    return strPosition + radius * Normalized(pull - view * glm::dot(pull, view));
}

bool CircularSlider::OnButtonUp() {
    MenuControllerGenerator::controller()->canRotateCue = true;
    if (!std::exchange(isSelected, false)) {
        return false;
    }
    touch->SetPosition(strPosition);
    ShowKnob(false);
    displacementX = 0;
    displacementZ = 0;
    return true;
}

void CircularSlider::ShowKnob(bool show) const {
    touch->Require<Renderer>()->SetEnabled(show);
}

} // namespace Game
