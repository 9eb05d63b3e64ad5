/*
 * Turns the raw touch list into begin, stay and end calls for a single finger. Each frame
 * UpdateTouch first moves, ends or picks up a touch, and then OnFrame reports the one being
 * followed. The stored finger id is the whole state: while it is empty, GetTouchInfo returns
 * nothing and no begin or stay call is made.
 */
#include "framework/input/TouchDetector.h"

#include "engine/core/World.h"
#include "widgets/UIRoot.h"
#include "widgets/Widget.h"

namespace Game {

ENGINE_COMPONENT(TouchDetector);

void TouchDetector::Describe(Fields& fields) {
    fields("touchRangeWidget", touchRangeWidget);
    fields("ignoredOnUI", ignoredOnUI);
    fields("excludeColliders", excludeColliders);
}

void TouchDetector::OnFrame() {
    UpdateTouch();
    if (const std::optional<TouchInfo> touch = GetTouchInfo()) {
        (touch->isFirstPoint ? onTouchBegin : onTouchStay)(*touch);
    }
}

std::optional<TouchInfo> TouchDetector::GetTouchInfo() const {
    if (!m_FingerId) {
        return std::nullopt;
    }
    const Rect range = Range();
    // At least one pixel, so that a range without area does not divide by zero.
    const Vec2 halfSize = glm::max(range.Size() / 2.0F, Vec2(1));
    // In a range from x = 0 to 200, a touch at 150 gives 0.5. A followed finger may leave the
    // range, and at 250 it is held at 1.
    const Vec2 offset = glm::clamp((m_CurrentPos - range.Center()) / halfSize, Vec2(-1), Vec2(1));
    return TouchInfo(m_CurrentPos, m_PreviousPos, m_IsFirstPos, offset);
}

void TouchDetector::UpdateTouch() {
    if (const Touch* followed = FollowedTouch()) {
        SetMoveData(followed->position);
        return;
    }
    // The info is taken before the id is cleared, since it would be empty afterwards. Handlers of
    // the end call already see no followed touch, and the search below may pick up a new one in
    // the same frame.
    if (const std::optional<TouchInfo> last = GetTouchInfo()) {
        m_FingerId.reset();
        onTouchEnd(*last);
    }
    for (const Touch& touch : Input::Touches()) {
        // The range matters only in the frame a touch begins: a finger that slides in later, or
        // went down while another was followed, is not picked up.
        if (IsTouchBegan(touch) && IsScreenPointInTouchRange(touch.position)) {
            m_FingerId = touch.fingerId;
            SetBeginData(touch.position);
            return;
        }
    }
}

const Touch* TouchDetector::FollowedTouch() const {
    for (const Touch& touch : Input::Touches()) {
        // An empty id equals no finger, so nothing matches while no touch is followed.
        if (touch.fingerId == m_FingerId && IsTouchAvailable(touch)) {
            return &touch;
        }
    }
    return nullptr;
}

void TouchDetector::SetBeginData(Vec2 point) {
    m_IsFirstPos = true;
    m_PreviousPos = point;
    m_CurrentPos = point;
}

void TouchDetector::SetMoveData(Vec2 point) {
    m_IsFirstPos = false;
    m_PreviousPos = std::exchange(m_CurrentPos, point);
}

bool TouchDetector::IsScreenPointInTouchRange(Vec2 point) const {
    if (ignoredOnUI && IsScreenPointInUI(point)) {
        return false;
    }
    return !touchRangeWidget || Range().Contains(point);
}

bool TouchDetector::IsScreenPointInUI(Vec2 point) const {
    const Ref<UIRoot> root = UIRoot::Current();
    return root && std::ranges::any_of(root->HitBoxesAt(point), [this](const Ref<HitBox>& hit) {
               // One box that is not excluded is enough to block the touch, even if excluded ones
               // lie at the same point.
               return std::ranges::count(excludeColliders, hit->sceneObject()) == 0;
           });
}

Rect TouchDetector::Range() const {
    if (!touchRangeWidget) {
        return Rect::FromCorners(Vec2(0), Screen::Size());
    }
    const Rect area = touchRangeWidget->WorldRect();
    return Rect::FromCorners(UIRoot::WorldToScreen(area.Min()), UIRoot::WorldToScreen(area.Max()));
}

} // namespace Game
