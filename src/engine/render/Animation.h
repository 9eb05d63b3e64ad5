#pragma once

#include "engine/core/Curve.h"
#include "engine/core/EngineComponent.h"
#include "engine/core/Math.h"

namespace engine {

/// Moves its object by curves over seconds, relative to where the template put it: a pulse, a bob, a pop.
class Animation : public EngineComponent {
public:
    float speed = 1;

    /// Starts from the beginning unless it is playing.
    void Play();
    void Stop() { m_Playing = false; }
    bool IsPlaying() const { return m_Playing; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
    void OnFrame() override;

private:
    float Length() const;
    void Apply();

    Curve m_X;
    Curve m_Y;
    Curve m_Turn; ///< Degrees about z.
    Curve m_Scale;
    bool m_Loop = false;
    bool m_Unscaled = false;
    bool m_PlayOnActivate = true;

    Vec3 m_RestPosition{0};
    Quat m_RestRotation = kNoRotation;
    Vec3 m_RestScale{1};
    bool m_Playing = false;
    float m_Time = 0;
};

} // namespace engine
