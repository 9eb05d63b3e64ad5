#pragma once

#include "engine/render/Renderer.h"
#include "framework/Prelude.h"

namespace Game {

/// Keeps its object beside the cue, away from the lamp, and fades it with the cue.
class CueShadow : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    Ref<Renderer> m_Cue;
    Ref<Renderer> m_Shadow;
    Vec3 m_TipOffset{0};
    Vec3 m_ButtOffset{0}; ///< Larger, since the butt is held higher.
    float m_Length = 1;
};

} // namespace Game
