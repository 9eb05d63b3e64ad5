/*
 * Clamps a value, shows it as the foreground's fill amount and puts the thumb at the same share of
 * the track.
 */
#include "widgets/ProgressBar.h"

#include "engine/core/Fields.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float value) {
    m_Value = Clamp01(value);
    if (!m_Foreground) {
        return;
    }
    m_Foreground->SetFillAmount(m_Value);
    if (m_Thumb) {
        // LocalRect ignores the fill, so at 0.25 a track from -200 to 200 puts the thumb at x =
        // -100.
        const Rect track = m_Foreground->LocalRect();
        m_Thumb->SetPosition(m_Foreground->transform()->TransformPoint(
            {track.x + track.width * m_Value, track.Center().y, 0}));
    }
}

void ProgressBar::Describe(Fields& fields) {
    fields("foreground", m_Foreground);
    fields("thumb", m_Thumb);
    fields("value", m_Value);
}

} // namespace widgets
