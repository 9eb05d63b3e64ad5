#pragma once

#include "engine/render/Renderer.h"
#include "framework/Prelude.h"

namespace Game {

/// Lies beside the cue, away from the lamp, and fades with it.
class CueShadow : public SpriteRenderer {
public:
    void Describe(Fields& fields) override;

protected:
    void Fill(Mesh& mesh) override;

private:
    Ref<Renderer> m_Cue;
    Vec3 m_TipOffset{0};
    Vec3 m_ButtOffset{0}; ///< Larger, since the butt is held higher.
};

} // namespace Game
