/*
 * Holds the depth, alpha and clip of a group of widgets, from which Outline works out what the
 * entries below inherit.
 */
#include "widgets/Panel.h"

#include "engine/core/Fields.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(Panel);

int Panel::Depth() const {
    for (const Ref<Panel>& panel : sceneObject()->FindComponentsInParent<Panel>()) {
        if (panel->m_Depth) {
            return *panel->m_Depth;
        }
    }
    return 0;
}

Rect Panel::ClipRegion() const {
    // A size of (200, 100) at offset (0, -50) reaches from (-100, -100) to (100, 0). Without a
    // size the region is a point, so Clips should be asked first.
    const Vec2 half = m_ClipSize.value_or(Vec2(0)) / 2.0F;
    return Rect::FromCorners(m_ClipOffset - half, m_ClipOffset + half);
}

void Panel::ScrollTo(Vec3 localPosition) {
    const Vec2 move = localPosition - transform()->LocalPosition();
    transform()->SetLocalPosition(localPosition);
    if (move != Vec2(0)) {
        // Moving up by 30 takes 30 off the clip's y offset, which cancels the move. A change in z
        // alone gets no event.
        m_ClipOffset -= move;
        onClipMove(*this);
    }
}

void Panel::Describe(Fields& fields) {
    fields("depth", m_Depth);
    fields("alpha", m_Alpha);
    fields("clip", m_ClipSize);
    fields("clipOffset", m_ClipOffset);
    fields("softness", m_Softness);
    fields("order", sortingOrder);
    fields("sortingLayer", sortingLayerName);
}

} // namespace widgets
