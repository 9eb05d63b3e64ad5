#pragma once

#include "engine/core/Event.h"
#include "widgets/input/HitBox.h"

namespace widgets {

/// Makes all that is drawn at or below its object answer a press, by sinking and darkening. Only the
/// picture changes, never the transform, so tweens and the `HitBox` beside it are not disturbed.
class Button : public engine::EngineComponent, public TouchHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    /// False when the button or its hit box is disabled.
    bool IsClickable() const;

    void SetState(State state) { m_State = state; }

    /// The object that stands for the button's picture; its own unless the template names another.
    engine::Ref<engine::SceneObject> TweenTarget() const {
        return m_TweenTarget ? m_TweenTarget : sceneObject();
    }

    engine::Event<> onClick;

    /// Changes the matrix and the tint of one of the button's widgets to suit its state.
    void ApplyLook(engine::Mat4& matrix, engine::Color& tint) const;

    void Describe(engine::Fields& fields) override;
    void OnDeactivated() override;
    void OnPress(bool pressed) override;
    void OnClick() override { onClick(); }

private:
    float Sunk() const;

    engine::Ref<engine::SceneObject> m_TweenTarget;
    float m_PressedScale = 0.94F;
    engine::Color m_PressedTint{0.86F, 0.86F, 0.86F};
    engine::Color m_DisabledTint{0.8F, 0.8F, 0.8F};
    State m_State = State::Normal;
    std::optional<double> m_ReleasedAt; ///< In real time.
};

} // namespace widgets
