/*
 * Keeps the last two pointer positions and whether the pointer is moving. One method reads touches
 * and the other the mouse; both pass held positions to MoveTo.
 */
#include "table/legacy/controls/CueTouch.h"

#include "engine/core/Input.h"
#include "table/cue/CueController.h"

namespace Game {

ENGINE_COMPONENT(CueTouch);

void CueTouch::OnCreated() {
    cueController = FindComponent<CueController>();
}

void CueTouch::MyControleCueThenDraw() {
    constexpr float kLeastMove = 0.5F;
    if (Input::Touches().size() != 1) {
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (!touch.IsDown()) {
        fingerInMove = false;
    } else if (touch.phase == TouchPhase::Began) {
        // Sets the start alone, so the next MoveTo measures from here and not from the previous
        // touch: 100 and then 104 leaves last at 100 and current at 104.
        curTouchPos = Vec3(touch.position, 0);
    } else {
        MoveTo(touch.position, touch.phase == TouchPhase::Moved && glm::length(touch.delta) > kLeastMove);
    }
}

void CueTouch::ControllCueThenDrawInEditor() {
    if (Input::MouseWentDown()) {
        curTouchPos = Vec3(Input::MousePosition(), 0);
    }
    if (Input::MouseIsDown()) {
        MoveTo(Input::MousePosition(), true);
    }
    if (Input::MouseWentUp()) {
        fingerInMove = false;
    }
}

void CueTouch::MoveTo(Vec2 position, bool moving) {
    lastTouchPos = std::exchange(curTouchPos, Vec3(position, 0));
    fingerInMove = moving;
}

} // namespace Game
