#pragma once

#include "engine/core/SceneObject.h"

#include <optional>

namespace widgets {

/// The collider of the interface: it makes its object take touches. Only the topmost one under a finger
/// gets them. It covers the widget on its object unless it has a size of its own.
class HitBox : public engine::EngineComponent {
public:
    engine::Rect LocalRect() const;
    engine::Rect WorldRect() const;
    bool Contains(engine::Vec2 worldPoint) const;

    /// Follows the widget's size again.
    void FitToWidget() { m_Size.reset(); }

    void Describe(engine::Fields& fields) override;

private:
    std::optional<engine::Vec2> m_Size;
    engine::Vec2 m_Center{0};
};

/// For components on an object with a `HitBox`. After a press, all of a touch goes to the same object,
/// wherever the finger moves.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    virtual void OnPress(bool /*pressed*/) {}

    /// After the release, if the finger is still on the object and no handler took the drag for itself.
    virtual void OnClick() {}

    virtual void OnDragStart() {}

    /// `delta` is in design units.
    virtual void OnDrag(engine::Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}

    /// True if a drag on the object means something else than a click.
    virtual bool TakesDrags() const { return false; }
};

} // namespace widgets
