/*
 * Follows each finger from press to release and reports to the handlers on the object it first
 * pressed. Route begins, moves or ends an entry in m_Fingers for each touch; one that Begin did
 * not accept has no entry, and its later phases are ignored. Notify delivers each step to the
 * object's active handlers, and m_Current points at the finger only meanwhile.
 */
#include "widgets/input/TouchRouter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "widgets/UIRoot.h"

namespace widgets {

using namespace engine;

namespace {

/// How far a finger may wander, in design units, before it drags.
constexpr float kDragThreshold = 18;

} // namespace

template <class Call>
void TouchRouter::Notify(const Finger& finger, Call call) {
    if (!finger.pressed) {
        return;
    }
    m_Current = &finger;
    m_LastPosition = finger.position;

    // A handler may add components, so the list is asked afresh each time.
    const SceneObject& object = *finger.pressed->sceneObject();
    // The hit box is tested again before each component, because a handler may have destroyed it.
    for (std::size_t index = 0; finger.pressed && index < object.Components().size(); ++index) {
        EngineComponent& component = *object.Components()[index];
        if (auto* handler = dynamic_cast<TouchHandler*>(&component);
            handler && component.IsActiveAndEnabled()) {
            Guarded([&] { call(*handler); }, &typeid(component));
        }
    }
    m_Current = nullptr;
}

void TouchRouter::Route(UIRoot& root) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(root, touch);
            continue;
        }
        const auto finger = std::ranges::find(m_Fingers, touch.fingerId, &Finger::id);
        if (finger == m_Fingers.end()) {
            continue;
        }
        // A lifted touch is moved first, so its last stretch still counts as a drag.
        Move(*finger, UIRoot::ScreenToWorld(touch.position));
        if (!touch.IsDown()) {
            const Finger lifted = *finger; // NOLINT(performance-unnecessary-copy-initialization): erased next
            // Erased before the last handlers run, so IsPressed is already false for them.
            m_Fingers.erase(finger);
            End(root, lifted, touch);
        }
    }
}

bool TouchRouter::IsPressed(const SceneObject& object) const {
    return std::ranges::any_of(m_Fingers, [&](const Finger& finger) {
        return finger.pressed && finger.pressed->sceneObject() == &object;
    });
}

void TouchRouter::Begin(UIRoot& root, const Touch& touch) {
    const Ref<HitBox> hit = root.TopHitBoxAt(touch.position);
    // A second finger on a pressed object is ignored, so its handlers follow one finger at a time.
    if (!hit || IsPressed(*hit->sceneObject())) {
        return;
    }
    const Vec2 point = UIRoot::ScreenToWorld(touch.position);
    m_Fingers.push_back({touch.fingerId, hit, point, point});
    Notify(m_Fingers.back(), [](TouchHandler& handler) { handler.OnPress(true); });
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    Vec2 delta = position - finger.position;
    finger.position = position;
    if (!finger.dragging && glm::length(finger.TotalDrag()) > kDragThreshold) {
        finger.dragging = true;
        // The first drag covers the whole way from the press: after two moves of 10 to the right
        // the total of 20 passes 18, and OnDrag gets 20, not 10.
        delta = finger.TotalDrag();
        Notify(finger, [&](TouchHandler& handler) {
            // One handler that takes drags rules out the click for all of them.
            finger.mayClick = finger.mayClick && !handler.TakesDrags();
            handler.OnDragStart();
        });
    }
    if (finger.dragging && delta != Vec2(0)) {
        Notify(finger, [delta](TouchHandler& handler) { handler.OnDrag(delta); });
    }
}

void TouchRouter::End(UIRoot& root, const Finger& finger, const Touch& touch) {
    // Worked out before the handlers run, as they may move or hide what lies under the finger. A
    // touch that stops in another phase than Ended still gets its release, but no click.
    const bool clicks = touch.phase == TouchPhase::Ended && finger.mayClick && finger.pressed &&
                        root.TopHitBoxAt(touch.position) == finger.pressed;
    if (finger.dragging) {
        Notify(finger, [](TouchHandler& handler) { handler.OnDragEnd(); });
    }
    Notify(finger, [](TouchHandler& handler) { handler.OnPress(false); });
    if (clicks) {
        Notify(finger, [](TouchHandler& handler) { handler.OnClick(); });
    }
}

} // namespace widgets
