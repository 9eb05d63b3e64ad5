/*
 * Places the shadow from the cue each time the mesh is filled, copies the cue's opacity, and then
 * lets the sprite build its quad.
 */
#include "table/view/CueShadow.h"

#include "table/cue/CueControllerData.h"

namespace Game {

ENGINE_COMPONENT(CueShadow);

void CueShadow::Describe(Fields& fields) {
    SpriteRenderer::Describe(fields);
    fields("cue", m_Cue);
    fields("tipOffset", m_TipOffset);
    fields("buttOffset", m_ButtOffset);
}

void CueShadow::Fill(Mesh& mesh) {
    const SceneObject& cue = *m_Cue->transform();
    transform()->SetPosition(cue.Position() + m_TipOffset);
    // The cue's length along its forward, corrected by the difference between the offsets of its
    // two ends.
    transform()->SetForward(cue.Forward() * size.y + m_TipOffset - m_ButtOffset);

    constexpr std::string_view kAlpha = CueControllerData::material_Alpha;
    material()->SetFloat(kAlpha, m_Cue->material()->GetFloat(kAlpha));
    SpriteRenderer::Fill(mesh);
}

} // namespace Game
