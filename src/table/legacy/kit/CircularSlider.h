#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Game {

/// A round pad in its object's XZ plane, whose knob is pulled away from the middle like a joystick.
class CircularSlider final : public EngineComponent {
public:
    using OnCircularSlider = Event<CircularSlider&>;

    /// For the menu; each is true if the pad took the event.
    bool OnButtonDown(const RaycastHit& hit);
    bool OnButton(const RaycastHit& hit);
    bool OnButtonUp();

    void Describe(Fields& fields) override;
    void OnCreated() override { ShowKnob(false); }
    void OnFirstFrame() override { strPosition = touch->Position(); }

    float displacementX = 0; ///< Both from -1 to 1.
    float displacementZ = 0;

    /// Raised in every frame in which the knob is held.
    OnCircularSlider CircularSliderPress;

private:
    bool IsOwn(const RaycastHit& hit) const { return hit.collider == FindComponent<Collider>(); }
    Vec3 KnobPlace(const RaycastHit& hit) const;
    void ShowKnob(bool show) const;

    Ref<SceneObject> touch; ///< The knob.
    float radius = 1;
    Ref<Camera> cueCamera;
    Vec3 strPosition{0}; ///< Where the knob rests.
    bool isSelected = false;
};

} // namespace Game
