/*
 * Plays keyed curves as offsets from a rest pose that is captured once, at creation, so repeated
 * plays do not add up. OnFrame advances the time and Apply writes the pose for it. A curve without
 * keys has no say, and a property with no keyed curve is left to other code.
 */
#include "engine/render/Animation.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Play() {
    if (!std::exchange(m_Playing, true)) {
        m_Time = 0;
    }
}

void Animation::Describe(Fields& fields) {
    fields("x", m_X);
    fields("y", m_Y);
    fields("turn", m_Turn);
    fields("scale", m_Scale);
    fields("loop", m_Loop);
    fields("unscaled", m_Unscaled);
    fields("playOnActivate", m_PlayOnActivate);
}

void Animation::OnCreated() {
    m_RestPosition = transform()->LocalPosition();
    m_RestRotation = transform()->LocalRotation();
    m_RestScale = transform()->LocalScale();
}

void Animation::OnActivated() {
    if (m_PlayOnActivate) {
        Play();
        Apply();
    }
}

void Animation::OnFrame() {
    if (!m_Playing) {
        return;
    }
    m_Time += speed * (m_Unscaled ? Time::RealDelta() : Time::Delta());
    // With a length of 2, a time of 2.1 wraps to 0.1 when looping; otherwise it is held at 2, so
    // the last pose is applied exactly. A zero length never loops, as fmod would give NaN.
    if (const float length = Length(); m_Time >= length) {
        m_Playing = m_Loop && length > 0;
        m_Time = m_Playing ? std::fmod(m_Time, length) : length;
    }
    Apply();
}

float Animation::Length() const {
    float length = 0;
    for (const Curve* curve : {&m_X, &m_Y, &m_Turn, &m_Scale}) {
        length = std::max(length, curve->keys.empty() ? 0 : curve->keys.back().time);
    }
    return length;
}

void Animation::Apply() {
    if (!m_X.keys.empty() || !m_Y.keys.empty()) {
        transform()->SetLocalPosition(m_RestPosition + Vec3(m_X.Evaluate(m_Time), m_Y.Evaluate(m_Time), 0));
    }
    if (!m_Turn.keys.empty()) {
        transform()->SetLocalRotation(m_RestRotation * AngleAxis(m_Turn.Evaluate(m_Time), kForward));
    }
    if (!m_Scale.keys.empty()) {
        transform()->SetLocalScale(m_RestScale * m_Scale.Evaluate(m_Time));
    }
}

} // namespace engine
