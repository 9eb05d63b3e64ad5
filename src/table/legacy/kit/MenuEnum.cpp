/*
 * Runs drop-down lists. A press on the head goes through OnDown to OpenCloseList, which starts the
 * Open or Close routine of the subclass; a press on an offered item goes to CloseWhenSelected. The
 * flag inProcess is set when OpenCloseList starts a routine and cleared at the routine's end, and
 * further requests are dropped in between. Enum3D animates its items and copies the chosen caption
 * to the head, while EnumMessenger sends the caption as a message.
 */
#include "table/legacy/kit/MenuEnum.h"

#include "table/legacy/kit/ProfileMessenger.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {
namespace {

constexpr double kMessengerCloseSeconds = 0.3;

// The button has to be a Button3D whose text is set.
TextRenderer& Caption(const Ref<Button>& button) {
    return *button.As<Button3D>()->text;
}

} // namespace

ENGINE_COMPONENT(MenuEnum);
ENGINE_COMPONENT(Enum3D);
ENGINE_COMPONENT(EnumMessenger);

void MenuEnum::Describe(Fields& fields) {
    fields("enumButton", enumButton);
    fields("buttons", buttons);
    fields("OpenCloseTime", OpenCloseTime);
    fields("closeWhenSelected", closeWhenSelected);
    fields("isFlipFlop", isFlipFlop);
}

void MenuEnum::OnCreated() {
    enumButton->ButtonDown.Add(this, &MenuEnum::OnDown);
    enumButton->isFlipFlop = true;
    const Ref<MenuController>& controller = MenuControllerGenerator::controller();
    if (controller && controller->IsFirstTimeStarted && !buttons.empty()) {
        // On the very first run no choice is stored yet, so the first item starts as the chosen
        // one.
        buttons.front()->state = true;
    }
    for (const Ref<Button>& item : buttons) {
        item->isFlipFlop = isFlipFlop;
    }
}

void MenuEnum::OnFirstFrame() {
    CallAfter(this, EndOfFrame(), [this] { Prepare(); });
}

void MenuEnum::Prepare() {
    for (const Ref<Button>& item : buttons) {
        if (item->state) {
            // If several items are on, the last one wins; if none is, curentButton stays null.
            curentButton = item;
        }
        item->SetEnabled(false);
    }
    ShowHead(!isOpened);
}

void MenuEnum::ShowHead(bool closed) const {
    enumButton->state = closed;
    enumButton->Convert();
}

void MenuEnum::OnDown(Button& /*head*/) {
    // The current state is the request: an open list is told to close, a closed one to open.
    OpenCloseList(isOpened);
}

void MenuEnum::OpenCloseList(bool close) {
    if (std::exchange(inProcess, true)) {
        return;
    }
    // Changed before the routine runs, so a menu counts the items as candidates from the start of
    // opening and drops them at the start of closing.
    isOpened = !close;
    ShowHead(close);
    StartRoutine(isOpened ? Open() : Close());
}

void MenuEnum::CloseWhenSelected(Button& item) {
    if (inProcess || !isOpened) {
        return;
    }
    OpenCloseList(true);
    curentButton = &item;
    for (const Ref<Button>& each : buttons) {
        // Leaves exactly one item on, and Convert also stores this for items that are toggles.
        each->state = each == &item;
        each->Convert();
    }
}

void MenuEnum::Offer(Button& item, bool offered) {
    item.SetEnabled(offered);
    if (offered) {
        // The method is virtual, so this pointer reaches the override of the subclass.
        item.ButtonDown.Add(this, &MenuEnum::CloseWhenSelected);
    } else {
        item.ButtonDown.Remove(this, &MenuEnum::CloseWhenSelected);
    }
}

Routine MenuEnum::Open() {
    co_await NextFrame();
    inProcess = false;
}

Routine MenuEnum::Close() {
    // The qualified name avoids a subclass's Open, which would open the list again.
    return MenuEnum::Open();
}

void Enum3D::Describe(Fields& fields) {
    MenuEnum::Describe(fields);
    fields("step", step);
    fields("move", move);
}

void Enum3D::OnCreated() {
    for (const Ref<Button>& item : buttons) {
        // The scales must be saved before they are zeroed, in the order of the buttons, because
        // Place looks them up by index.
        startSqales.push_back(item->transform()->LocalScale());
        item->transform()->SetLocalScale(Vec3(0));
    }
    MenuEnum::OnCreated();
}

void Enum3D::Prepare() {
    MenuEnum::Prepare();
    SetText();
}

void Enum3D::Place(std::size_t index, bool out) const {
    SceneObject& item = *buttons[index]->transform();
    // The move is relative, so each way out needs one way back to end where it began. With the
    // default step and move, item 0 shifts by (1.3, 0, 0) and item 1 by (1.3, -0.7, 0).
    const Vec3 way = step * static_cast<float>(index + 1) + move;
    item.SetLocalPosition(item.LocalPosition() + (out ? way : -way));
    item.SetLocalScale(out ? startSqales[index] : Vec3(0));
}

Routine Enum3D::Open() {
    // The time is shared out: 0.3 seconds for three items is 0.1 each. Without items the quotient
    // is not used, as the loop does not run.
    const double pause = OpenCloseTime / static_cast<double>(buttons.size());
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->SetEnabled(true);
        co_await Seconds(pause);
        Place(index, true);
        // Otherwise the item is enabled but choosing it does not close the list.
        if (closeWhenSelected) {
            Offer(*buttons[index], true);
        }
    }
    inProcess = false;
}

Routine Enum3D::Close() {
    const double pause = OpenCloseTime / static_cast<double>(buttons.size());
    // All items stop listening before the first pause, so none can be chosen while they fly back,
    // last one first.
    for (const Ref<Button>& item : buttons) {
        Offer(*item, false);
    }
    for (std::size_t left = buttons.size(); left > 0; --left) {
        co_await Seconds(pause);
        Place(left - 1, false);
    }
    inProcess = false;
}

void Enum3D::CloseWhenSelected(Button& item) {
    MenuEnum::CloseWhenSelected(item);
    SetText();
}

void Enum3D::SetText() const {
    // Null until an item is on or has been chosen; the head then keeps its own caption.
    if (curentButton) {
        Caption(enumButton).text = Caption(curentButton).text;
    }
}

void EnumMessenger::Describe(Fields& fields) {
    MenuEnum::Describe(fields);
    fields("MessengerWall", MessengerWall);
    fields("profileMessenger", profileMessenger);
}

void EnumMessenger::OnCreated() {
    MessengerWall->SetActive(false);
    MenuEnum::OnCreated();
}

Routine EnumMessenger::Open() {
    MessengerWall->SetActive(true);
    co_await NextFrame();
    for (const Ref<Button>& item : buttons) {
        // A phrase is sent, not kept as a choice, so the list opens with no item on.
        item->state = false;
        Offer(*item, true);
    }
    inProcess = false;
}

Routine EnumMessenger::Close() {
    MessengerWall->SetActive(false);
    for (const Ref<Button>& item : buttons) {
        Offer(*item, false);
    }
    co_await Seconds(kMessengerCloseSeconds);
    inProcess = false;
    // CloseWhenSelected starts this routine without OpenCloseList, so the flag has to be cleared
    // here as well.
    isOpened = false;
}

void EnumMessenger::CloseWhenSelected(Button& item) {
    profileMessenger->ShowAndSendMessage(
        item.sceneObject()->FindComponentInChildren<TextRenderer>(Inactive::Include)->text);
    StartRoutine(Close());
}

} // namespace Game
