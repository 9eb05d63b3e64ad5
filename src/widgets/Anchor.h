#pragma once

#include "engine/core/SceneObject.h"
#include "widgets/Pivot.h"

#include <optional>

namespace widgets {

class Widget;

/// Keeps its object at a point of the screen or of a widget, and may stretch the object's own widget
/// over it. It acts only when that rectangle has changed, so a tween can move the object meanwhile.
class Anchor : public engine::EngineComponent {
public:
    enum class Stretch { None, Width, Height, Both };

    /// Stretches the widget on `object` over the whole screen from now on.
    static void FillScreen(const engine::Ref<engine::SceneObject>& object);

    engine::Ref<Widget> target; ///< Null for the screen.
    engine::Vec2 side = Pivot::kCenter;
    engine::Vec2 offset{0};
    Stretch stretch = Stretch::None;
    engine::Vec2 margin{0}; ///< Left free at either end of a stretched axis; negative to reach beyond.

    void Apply();

    void Describe(engine::Fields& fields) override;
    void OnActivated() override;

private:
    /// In the parent's space; nothing while the parent is scaled to nothing.
    std::optional<engine::Rect> TargetRect() const;
    void Follow();
    void FollowWhileActive();

    std::optional<engine::Rect> m_Applied;
    bool m_IsInLayout = false;
};

} // namespace widgets
