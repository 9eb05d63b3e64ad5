/*
 * Tracks whether a button is up, down or disabled, and alters the matrix and tint of its widgets
 * to match. A press or release just stores the state and the time; how far the button is sunk is
 * worked out from these when ApplyLook is called, so nothing has to be updated per frame.
 */
#include "widgets/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace widgets {

using namespace engine;

namespace {

constexpr double kRiseSeconds = 0.18;

} // namespace

ENGINE_COMPONENT(Button);

bool Button::IsClickable() const {
    const auto hitBox = FindComponent<HitBox>();
    return IsEnabled() && (!hitBox || hitBox->IsEnabled());
}

/// A button goes down at once, so that the shortest tap shows, and springs back.
float Button::Sunk() const {
    if (m_State == State::Pressed) {
        return 1;
    }
    const double risen = m_ReleasedAt ? (Time::RealNow() - *m_ReleasedAt) / kRiseSeconds : 1;
    // The easing overshoots its end, so this can dip below zero and show the button slightly
    // larger than at rest. ApplyLook therefore tests for a value other than 0.
    return risen < 1 ? 1 - Eased(Ease::OutBack, static_cast<float>(risen)) : 0;
}

void Button::ApplyLook(Mat4& matrix, Color& tint) const {
    if (m_State == State::Disabled) {
        tint = tint * m_DisabledTint;
    } else if (const float sunk = Sunk(); sunk != 0) {
        const Vec3 center = transform()->Position();
        const Mat4 shrink =
            glm::scale(glm::translate(Mat4(1), center), Vec3(glm::mix(1.0F, m_PressedScale, sunk)));
        // Scaling about the button's position draws its widgets together as one: fully sunk at
        // 0.94, a point 100 units from the centre is drawn at 94.
        matrix = glm::translate(shrink, -center) * matrix;
        tint = tint * Lerp(kWhite, m_PressedTint, sunk);
    }
}

void Button::Describe(Fields& fields) {
    fields("target", m_TweenTarget);
    fields("pressedScale", m_PressedScale);
    fields("pressedTint", m_PressedTint);
    fields("disabledTint", m_DisabledTint);
}

void Button::OnDeactivated() {
    OnPress(false);
    // Has to follow OnPress, which stores a release time; otherwise a button shown again at once
    // would still be springing back.
    m_ReleasedAt.reset();
}

void Button::OnPress(bool pressed) {
    if (m_State != State::Disabled) {
        m_State = pressed ? State::Pressed : State::Normal;
        m_ReleasedAt = Time::RealNow();
    }
}

} // namespace widgets
