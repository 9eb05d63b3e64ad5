#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"

namespace widgets {

/// A sheet of widgets: those below it, down to the next panel. Panels are drawn by rising depth, and at
/// equal depth in the order of the hierarchy. A panel that has a size clips all that lies below it.
class Panel : public engine::EngineComponent {
public:
    /// A panel that was given no depth has that of the nearest panel above it.
    int Depth() const;
    void SetDepth(int depth) { m_Depth = depth; }

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = engine::Clamp01(alpha); }

    bool Clips() const { return m_ClipSize.has_value(); }

    /// In the panel's own space, with the clip offset.
    engine::Rect ClipRegion() const;
    engine::Vec2 ClipSoftness() const { return m_Softness; }

    /// Moves the panel to a local position while its clip region stays where it is on the screen.
    void ScrollTo(engine::Vec3 localPosition);

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    engine::Event<Panel&> onClipMove;

    void Describe(engine::Fields& fields) override;

private:
    friend class Outline;

    std::optional<int> m_Depth;
    float m_Alpha = 1;
    std::optional<engine::Vec2> m_ClipSize;
    engine::Vec2 m_ClipOffset{0};
    engine::Vec2 m_Softness{0};
};

} // namespace widgets
