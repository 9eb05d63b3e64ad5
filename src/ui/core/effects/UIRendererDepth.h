#pragma once

#include "engine/render/Renderer.h"
#include "framework/Prelude.h"
#include "widgets/Widget.h"

namespace Game {

/// Holds a place among the widgets for the renderer on its object, which is then drawn at that depth.
class UIRendererDepth final : public Widget {
public:
    MaterialPtr CustomMaterial() override { return m_Material; }
    void SetCustomMaterial(MaterialPtr material) override { m_Material = std::move(material); }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void Fill(Mesh& mesh) override;
    TexturePtr MainTexture() override { return m_Material ? m_Material->texture : nullptr; }

    MaterialPtr m_Material;
};

/// Draws the particle systems under a widget at that widget's depth.
class UIEffectDepth final : public EngineComponent {
public:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void HandDownDepth();

    std::vector<Ref<UIRendererDepth>> m_RendererDepths;
    Ref<Widget> m_Widget;
    int m_OldDepth = 0;
};

} // namespace Game
