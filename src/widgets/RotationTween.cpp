/*
 * Adds each frame's share of the duration to a progress from 0 to 1 and sets the angle from it.
 */
#include "widgets/RotationTween.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(RotationTween);

void RotationTween::Describe(Fields& fields) {
    fields("from", m_From);
    fields("to", m_To);
    fields("seconds", m_Seconds);
    fields("loop", m_Loop);
    // OnFrame divides by this.
    if (fields.IsReading() && m_Seconds <= 0) {
        fields.Fail("seconds", "it must be above 0");
    }
}

void RotationTween::OnFrame() {
    m_Progress += Time::RealDelta() / m_Seconds;
    if (m_Progress >= 1) {
        // A loop keeps the overshoot, so 1.1 goes on at 0.1; otherwise the last angle is that of
        // m_To.
        m_Progress = m_Loop ? glm::fract(m_Progress) : 1;
        SetEnabled(m_Loop);
    }
    transform()->SetLocalEuler({0, 0, Lerp(m_From, m_To, m_Progress)});
}

} // namespace widgets
