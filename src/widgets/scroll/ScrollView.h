#pragma once

#include "widgets/Panel.h"
#include "widgets/Widget.h"
#include "widgets/input/HitBox.h"

namespace widgets {

/// Lets the widgets below it be dragged through the clip region of the panel on its object. It glides on
/// after a flick and springs back when it is pulled beyond its content. Drags reach it through
/// `DragScrollView`.
class ScrollView : public engine::EngineComponent {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    float momentumAmount = 35;

    /// Design units for each sixtieth of a second.
    engine::Vec3 currentMomentum{0};

    engine::Event<> onDragFinished;

    /// While anyone listens, the wheel raises this instead of moving the content: with the notches towards
    /// the end of the content (down, or to the right), negative for the way back.
    engine::Event<int> onWheel;

    engine::Ref<Panel> ClipPanel() const { return Require<Panel>(); }
    bool CanMoveHorizontally() const { return movement != Movement::Vertical; }
    bool CanMoveVertically() const { return movement != Movement::Horizontal; }
    bool IsDragging() const { return m_Dragging; }

    /// Round the active widgets below it, in its own space. They are measured anew whenever a drag
    /// starts; call `RecalculateBounds` after changing them at any other time.
    const engine::Rect& ContentBounds();
    void RecalculateBounds();

    /// Shows the top or the left end of the content.
    void ResetPosition();

    /// Pulls the content back if it has left a gap in the view.
    void RestrictWithinBounds(bool instant);

    void UpdateScrollBar();

    /// False when the content fits and the template asked for it to stay still then.
    bool ShouldMove();

    void Press();
    void BeginDrag();
    void Drag(engine::Vec2 delta);
    void EndDrag();

    /// Moves the content as a drag of the same length would, within the same limits, and lets go without a
    /// throw. `notches` as `engine::Input::WheelNotches`.
    void Wheel(engine::Vec2 notches);

    void Describe(engine::Fields& fields) override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    /// The clip region less its soft edges.
    engine::Rect View() const;
    engine::Vec2 Axes() const { return {CanMoveHorizontally(), CanMoveVertically()}; }

    /// The move that closes any gap. Content that is smaller than the view goes to its top left.
    engine::Vec2 Correction();
    void MoveBy(engine::Vec2 move);

    bool m_StaysIfItFits = false;
    engine::Ref<Widget> m_Thumb; ///< Of an upright scroll bar; its parent's widget is the track.
    std::optional<engine::Rect> m_Bounds;
    bool m_Dragging = false;
};

/// Hands the drags on its object's `HitBox` to a scroll view, instead of letting them end in a click.
class DragScrollView : public engine::EngineComponent, public TouchHandler {
public:
    engine::Ref<ScrollView> scrollView; ///< When null, the nearest one above is used.

    void Describe(engine::Fields& fields) override;
    void OnDeactivated() override;
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(engine::Vec2 delta) override;
    void OnDragEnd() override;
    bool TakesDrags() const override;

    /// The wheel over the object scrolls the view that a drag from there would.
    void OnWheel(engine::Vec2 notches);

private:
    engine::Ref<ScrollView> Target() const;

    engine::Ref<ScrollView> m_Dragged;
};

} // namespace widgets
