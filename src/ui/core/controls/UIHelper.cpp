/*
 * Small helpers for scroll lists and buttons: they spread drag scrolling over the colliders of an
 * object, move a list's content, and switch a button on or off together with its look.
 */
#include "ui/core/controls/UIHelper.h"

#include "widgets/Button.h"
#include "widgets/scroll/ScrollView.h"

namespace Game::UIHelper {

void AddDragScrollViewIfNeed(const Ref<SceneObject>& target, bool checkIfDragScrollViewExistOnOneParent) {
    if (!target) {
        return;
    }
    bool enabled = true;
    if (checkIfDragScrollViewExistOnOneParent) {
        const Ref<DragScrollView> above = target->FindComponentInParent<DragScrollView>();
        if (!above) {
            return;
        }
        // New drag components copy this state, so a list whose dragging is off stays that way.
        enabled = above->IsEnabled();
    }
    // Inactive objects are included, so items that are shown later can be dragged too. Reusing a
    // component that exists lets this run repeatedly without adding a second one.
    for (const Ref<HitBox>& collider : target->FindComponentsInChildren<HitBox>(Inactive::Include)) {
        collider->sceneObject()->FindOrAddComponent<DragScrollView>()->SetEnabled(enabled);
    }
}

void SetContentPos(const Ref<ScrollView>& scrollView, Vec3 targetPos) {
    if (scrollView) {
        SetContentPos(scrollView->ClipPanel(), targetPos);
        scrollView->UpdateScrollBar();
    }
}

void SetContentPos(const Ref<Panel>& panel, Vec3 targetPos) {
    if (panel) {
        panel->ScrollTo(targetPos);
    }
}

// With a hit box, that box is switched and every Button component on the object takes the matching
// state. Without one, only the given component is switched.
void SetButtonEnable(const Ref<widgets::Button>& button, bool enable) {
    using State = widgets::Button::State;
    if (!button || button->IsClickable() == enable) {
        return;
    }
    const Ref<HitBox> collider = button->FindComponent<HitBox>();
    if (!collider) {
        button->SetEnabled(enable);
        return;
    }
    collider->SetEnabled(enable);
    for (const auto& each : button->sceneObject()->FindComponents<widgets::Button>()) {
        each->SetState(enable ? State::Normal : State::Disabled);
    }
}

} // namespace Game::UIHelper
