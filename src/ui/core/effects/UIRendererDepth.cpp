/*
 * Makes renderers that are not widgets sort among the widgets. UIRendererDepth is a widget with an
 * invisible quad that uses its renderer's material, and it passes the queue, order and layer it is
 * given on to that renderer. UIEffectDepth puts one on every particle system it finds and keeps
 * their depth equal to that of its own widget.
 */
#include "ui/core/effects/UIRendererDepth.h"

#include "engine/render/ParticleSystem.h"

namespace Game {

ENGINE_COMPONENT(UIRendererDepth);
ENGINE_COMPONENT(UIEffectDepth);

void UIRendererDepth::OnCreated() {
    const Ref<Renderer> renderer = FindComponent<Renderer>();
    if (!renderer) {
        return;
    }
    // From here the widget reports the renderer's own material and texture as its own.
    m_Material = renderer->material();
    onRenderQueueChanged.Add(renderer, [renderer](int queue) { renderer->material()->renderQueue = queue; });
    onSortingOrderChanged.Add(renderer, [renderer](int order) { renderer->sortingOrder = order; });
    onSortingLayerChanged.Add(renderer,
                              [renderer](const std::string& name) { renderer->sortingLayerName = name; });
}

void UIRendererDepth::OnFirstFrame() {
    // Divides the scale out of the size and rounds down: a width of 100 at scale 30 becomes 3. A
    // scale of 0 gives 1 instead of a division by zero.
    const auto unscaled = [](float length, float scale) {
        return scale != 0 ? std::floor(length / scale) : 1;
    };
    const Vec3 scale = transform()->LocalScale();
    SetSize({unscaled(Width(), scale.x), unscaled(Height(), scale.y)});
}

void UIRendererDepth::Fill(Mesh& mesh) {
    // Seen edge on, the quad covers no pixel.
    mesh.AddQuad({{1, 0, 1}, {1, 1}}, {{1, 0, -1}, {1, 0}}, {{-1, 0, 1}, {0, 1}}, {{-1, 0, -1}, {0, 0}});
}

void UIEffectDepth::OnCreated() {
    m_Widget = Require<Widget>();
    for (const Ref<ParticleSystem>& particles : sceneObject()->FindComponentsInChildren<ParticleSystem>()) {
        m_RendererDepths.push_back(particles->sceneObject()->FindOrAddComponent<UIRendererDepth>());
    }
    HandDownDepth();
}

void UIEffectDepth::OnLateFrame() {
    // The depth is polled, so the particles follow a change in the late update of the frame.
    if (m_Widget->Depth() != m_OldDepth) {
        HandDownDepth();
    }
}

void UIEffectDepth::HandDownDepth() {
    m_OldDepth = m_Widget->Depth();
    for (const Ref<UIRendererDepth>& place : m_RendererDepths) {
        place->SetDepth(m_OldDepth);
    }
}

} // namespace Game
