#include "table/view/CueShadow.h"

#include "table/cue/CueControllerData.h"

namespace Game {

ENGINE_COMPONENT(CueShadow);

void CueShadow::Describe(Fields& fields) {
    fields("cue", m_Cue);
    fields("shadow", m_Shadow);
    fields("tipOffset", m_TipOffset);
    fields("buttOffset", m_ButtOffset);
    fields("length", m_Length);
}

void CueShadow::OnLateFrame() {
    const SceneObject& cue = *m_Cue->transform();
    transform()->SetPosition(cue.Position() + m_TipOffset);
    transform()->SetForward(cue.Forward() * m_Length + m_TipOffset - m_ButtOffset);

    constexpr std::string_view kAlpha = CueControllerData::material_Alpha;
    m_Shadow->material()->SetFloat(kAlpha, m_Cue->material()->GetFloat(kAlpha));
}

} // namespace Game
