/*
 * Casts a ray through the pointer and lets a widget react to what it hits. Within a frame the
 * press is served first, then the release, then the hold, and the pointer's movement is measured
 * last. CastRay leaves its result in curentHit, which IsHit and the circular sliders use
 * afterwards. Circular sliders are asked before the buttons, and among the buttons the order of
 * Candidates decides. MenuTouch supplies the pointer from the input.
 */
#include "table/legacy/kit/Menu.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "table/legacy/kit/CircularSlider.h"
#include "table/legacy/kit/MenuEnum.h"
#include "table/legacy/kit/MySlider.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {
namespace {

constexpr double kQuickSeconds = 0.3;
constexpr float kLeastAlignment = 0.01F;

} // namespace

ENGINE_COMPONENT(MenuTouch);

void Menu::Describe(Fields& fields) {
    fields("buttons", buttons);
    fields("sliders", sliders);
    fields("enums", enums);
    fields("circularSliders", circularSliders);
    fields("guiCamera", guiCamera);
    fields("wall", wall);
}

Ref<Button> Menu::button(std::string_view name) const {
    // Looks through the listed buttons only, not slider knobs or list items; of two with one name
    // the first is found.
    const auto found =
        std::ranges::find_if(buttons, [name](const auto& each) { return each->ButtonName == name; });
    if (found == buttons.end()) {
        Log::Warning("there is no button named {}", name);
        return nullptr;
    }
    return *found;
}

Vec3 Menu::GetMouseLocalSpeed(Vec3 position, Vec3 direction) const {
    if (!guiCamera) {
        return Vec3(0);
    }
    // In perspective, a movement on the near plane grows with the distance.
    const float distance = glm::distance(guiCamera->transform()->Position(), position);
    const Vec3 speed = guiCamera->orthographic ? mouseSpeed : mouseSpeed * (distance / guiCamera->nearPlane);
    const Vec3 axis = Normalized(direction);
    const float alignment = std::abs(glm::dot(Normalized(speed), axis));
    // Dividing by the alignment gives back the full length of the movement, so the axis decides
    // just its direction: a speed of (3, 4, 0) along x has dot 3 and alignment 0.6, and yields 5.
    // The lower bound avoids a division by zero and lets the result fade out when the pointer
    // moves square to the axis.
    return axis * glm::dot(speed, axis) / std::max(alignment, kLeastAlignment);
}

void Menu::OnFrame() {
    if (const auto& controller = MenuControllerGenerator::controller(); controller && controller->isPaused) {
        return;
    }
    if (GetButtonDown()) {
        DownPass();
        // A fresh starting point, so that TrackPointer does not count the way from the last drag
        // as movement in the frame of the press.
        mouseScreenOldPosition = GetScreenPoint();
        mouseOldPosition = GetPosition();
    }
    if (GetButtonUp()) {
        UpPass();
    }
    // Only this flag is cleared without a held pointer; the speeds keep their last values.
    mouseIsMove = false;
    if (GetButton()) {
        HeldPass();
        TrackPointer();
    }
}

void Menu::TrackPointer() {
    mousePosition = GetPosition();
    mouseSpeed = mousePosition - std::exchange(mouseOldPosition, mousePosition);
    const Vec3 onScreen = GetScreenPoint();
    mouseScreenSpeed = onScreen - std::exchange(mouseScreenOldPosition, onScreen);
    mouseIsMove = mouseSpeed != Vec3(0);
}

void Menu::DownPass() {
    const auto takes = [this](const Ref<CircularSlider>& knob) { return knob->OnButtonDown(curentHit); };
    if (CastRay() && std::ranges::none_of(circularSliders, takes)) {
        ServeEdge(&Button::HasButtonDown, &Button::OnButtonDown);
    }
}

void Menu::UpPass() {
    // Put off to the end of the frame because Resset disarms the click, which ServeEdge below
    // still has to complete. It is scheduled before the ray is cast, so a release over nothing
    // resets the buttons too.
    CallAfter(this, EndOfFrame(), [this] {
        for (const Ref<Button>& candidate : Candidates()) {
            candidate->Resset();
        }
    });
    const auto takes = [](const Ref<CircularSlider>& knob) { return knob->OnButtonUp(); };
    if (CastRay() && std::ranges::none_of(circularSliders, takes)) {
        ServeEdge(&Button::HasButtonUp, &Button::OnButtonUp);
    }
}

/// A press or a release. A button with a click listener takes it even while it is disabled.
void Menu::ServeEdge(bool (Button::*wants)() const, void (Button::*react)()) {
    for (const Ref<Button>& each : Candidates()) {
        Button& candidate = *each;
        const bool wantsEdge = (candidate.*wants)();
        if (!IsHit(candidate) || !((candidate.IsEnabled() && wantsEdge) || candidate.HasButtonClick())) {
            continue;
        }
        // Set before the reaction, since handlers read it: a slider's OnDown takes the grabbed
        // point from here.
        candidate.hit = curentHit;
        if (wantsEdge) {
            (candidate.*react)();
        }
        if (candidate.HasButtonClick()) {
            candidate.OnButtonClick();
        }
        return;
    }
}

void Menu::HeldPass() {
    const auto takes = [this](const Ref<CircularSlider>& knob) { return knob->OnButton(curentHit); };
    if (!CastRay() || std::ranges::any_of(circularSliders, takes)) {
        return;
    }
    for (const Ref<Button>& candidate : Candidates()) {
        const bool isHeld = candidate->IsEnabled() && IsHit(*candidate);
        // A toggle changes its state by presses, so holding must not touch it.
        if (!candidate->isFlipFlop) {
            candidate->state = isHeld;
        }
        if (isHeld) {
            candidate->hit = curentHit;
            if (candidate->HasButtonPressed()) {
                candidate->OnButtonPressed();
            }
            return;
        }
    }
}

/// False if the pointer is over nothing but the backdrop.
bool Menu::CastRay() {
    const Ray ray = guiCamera->ScreenPointToRay(GetScreenPoint());
    const std::optional<RaycastHit> found =
        Physics::Raycast(ray, guiCamera->farPlane, guiCamera->cullingMask);
    // A miss keeps the previous hit, and the backdrop is stored like anything else. Callers must
    // therefore check the result before they use curentHit.
    curentHit = found.value_or(curentHit);
    return found && found->collider != wall;
}

bool Menu::IsHit(const Button& candidate) const {
    // A button may consist of several objects, so a collider further down its hierarchy counts as
    // well.
    return curentHit.collider->sceneObject()->IsUnder(*candidate.sceneObject());
}

std::vector<Ref<Button>> Menu::Candidates() const {
    // The order is the priority: listed buttons, slider knobs, then each list's head and, while it
    // is open, its items. Being a copy, it stays intact when a handler opens or closes a list
    // during the loop.
    std::vector<Ref<Button>> candidates = buttons;
    for (const Ref<MySlider>& slider : sliders) {
        candidates.push_back(slider->button);
    }
    for (const Ref<MenuEnum>& list : enums) {
        candidates.push_back(list->enumButton);
        if (list->isOpened) {
            candidates.insert(candidates.end(), list->buttons.begin(), list->buttons.end());
        }
    }
    return candidates;
}

bool MenuTouch::GetButton() {
    return Input::MouseIsDown();
}

bool MenuTouch::GetButtonDown() {
    if (Input::MouseWentDown()) {
        // Asking also records the time, which isQuickDownUp needs: with a press at 10.0, a release
        // at 10.2 is quick and one at 10.4 is not.
        keepDownTime = Time::Now();
    }
    return Input::MouseWentDown();
}

bool MenuTouch::GetButtonUp() {
    return Input::MouseWentUp();
}

Vec3 MenuTouch::GetPosition() {
    return guiCamera->ScreenPointToRay(Input::MousePosition()).origin;
}

Vec3 MenuTouch::GetScreenPoint() {
    return {Input::MousePosition(), 0};
}

bool MenuTouch::isQuickDownUp() {
    return GetButtonUp() && Time::Now() - keepDownTime < kQuickSeconds;
}

} // namespace Game
