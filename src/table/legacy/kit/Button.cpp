/*
 * Turns presses into sounds, state changes, named messages and events. A press handler schedules a
 * send by name, and the matching SendOn method runs after SendTime, messaging the chosen objects
 * and raising the event. State changes are picked up by OnFrame, which has the subclass show them
 * through SetState and stores them for a flip-flop.
 */
#include "table/legacy/kit/Button.h"

#include "engine/core/Preferences.h"
#include "table/legacy/kit/Kit.h"

namespace Game {
namespace {

constexpr float kShortestSendTime = 0.1F;

// These names link Schedule to the methods exposed in OnCreated, so both sides must use the same
// constant.
constexpr const char* kSendClick = "SendOnButtonClick";
constexpr const char* kSendDown = "SendOnButtonDown";
constexpr const char* kSendUp = "SendOnButtonUp";
constexpr const char* kSendPressed = "SendOnButtonPresset";

// Reads items split by semicolons. "Panel Open Click start" sends Open to Panel on a click and
// also at the start; without the last word it has three parts and no start. Any other count of
// words, or an unknown option, throws.
void ParseMessengers(std::string_view text, std::vector<Button::MessengerObjects>& messengers) {
    constexpr std::array<std::string_view, 4> kOptions{"Click", "Down", "Up", "Pressed"};
    messengers.clear();
    for (const std::string_view item : Split(text, ";")) {
        const std::vector<std::string_view> words = Split(item, " ");
        const bool onStart = words.size() == 4 && words[3] == "start";
        const auto* option = std::ranges::find(kOptions, words.size() == 3 || onStart ? words[2] : "");
        if (option == kOptions.end()) {
            throw std::invalid_argument("a messenger is written: path method Click|Down|Up|Pressed [start]");
        }
        messengers.push_back({.Message = std::string(words[1]),
                              .Option = static_cast<ButtonOption>(option - kOptions.begin()),
                              .SendOnStart = onStart,
                              .path = std::string(words[0])});
    }
}

} // namespace

ENGINE_COMPONENT(Button3D);
ENGINE_COMPONENT(ButtonSprite);

void Button::Describe(Fields& fields) {
    fields("ButtonName", ButtonName);
    fields.Custom("Messengers", Messengers, &ParseMessengers);
    fields("SendOnStart", SendOnStart);
    fields("state", state);
    fields("isFlipFlop", isFlipFlop);
    fields("SendTime", SendTime);
    fields.Custom("down", down, &AudioClip::ParsePath);
    fields.Custom("up", up, &AudioClip::ParsePath);
    fields.Custom("pressed", pressed, &AudioClip::ParsePath);
}

void Button::OnCreated() {
    PrefsId = Kit::PositionKey(*sceneObject());
    SetAudio();
    // An ordinary button starts off whatever the template says. A flip-flop takes its stored value
    // if states are restored, and the template's otherwise.
    state = isFlipFlop && (Kit::RestoresState() ? Preferences::GetInt(PrefsId) == 1 : state);
    SetState(state);
    // Raises short delays: 0.02 becomes 0.1.
    SendTime = std::max(SendTime, kShortestSendTime);

    for (MessengerObjects& messenger : Messengers) {
        if (!messenger.path.empty()) {
            messenger.MessageObject = sceneObject()->Find(messenger.path);
        }
    }
    ExposeMethod(kSendClick, [this] { SendOnButtonClick(); });
    ExposeMethod(kSendDown, [this] { SendOnButtonDown(); });
    ExposeMethod(kSendUp, [this] { SendOnButtonUp(); });
    ExposeMethod(kSendPressed, [this] { SendOnButtonPresset(); });
}

void Button::SetAudio() {
    Down = Kit::AddSound(sceneObject(), down);
    Up = Kit::AddSound(sceneObject(), up);
    Pressed = Kit::AddSound(sceneObject(), pressed);
}

void Button::OnFirstFrame() {
    if (isFlipFlop) {
        // Sends just the messengers marked for the start; the button's own SendOnStart below is a
        // separate switch that raises events.
        SendMessagesAll();
    }
    if (SendOnStart) {
        // Waiting for the end of the frame lets listeners that subscribe during it hear these
        // events too.
        CallAfter(this, EndOfFrame(), [this] { RaiseAll(); });
    }
}

void Button::RaiseAll() {
    for (OnButton* event : {&ButtonDown, &ButtonUp, &ButtonClick, &ButtonPressed}) {
        (*event)(*this);
    }
}

void Button::OnFrame() {
    if (state != oldState) {
        Convert();
    }
}

void Button::Convert() {
    oldState = state;
    SetState(state);
    if (isFlipFlop) {
        Preferences::SetInt(PrefsId, state ? 1 : 0);
    }
}

// A flip-flop keeps its state; an ordinary button goes off, and the next OnFrame shows it.
void Button::Resset() {
    isDown = false;
    state = state && isFlipFlop;
}

bool Button::CheckOption(ButtonOption option) const {
    return std::ranges::count(Messengers, option, &MessengerObjects::Option) > 0;
}

void Button::OnButtonClick() {
    // Acts if isDown was already set; otherwise the call just sets it.
    if (std::exchange(isDown, true)) {
        React(Up);
        Schedule(kSendClick);
    }
}

void Button::OnButtonDown() {
    React(Down);
    Schedule(kSendDown);
}

void Button::OnButtonUp() {
    React(Up);
    Schedule(kSendUp);
}

// Sound and flip wait for the send here, so calling this every frame repeats them no faster than
// SendTime allows.
void Button::OnButtonPressed() {
    Schedule(kSendPressed);
}

void Button::SendOnButtonPresset() {
    React(Pressed);
    Send(ButtonOption::Pressed, ButtonPressed);
}

void Button::React(const Ref<AudioSource>& sound) {
    Kit::PlaySound(sound);
    // Just the field flips here; OnFrame notices the difference and does the rest.
    if (isFlipFlop) {
        state = !state;
    }
}

void Button::Schedule(std::string_view send) {
    // Drops a repeat while the same send is waiting. Three OnButtonDown calls within one SendTime
    // play and flip three times but send once.
    if (!IsCallPending(send)) {
        CallLater(send, SendTime);
    }
}

void Button::Send(ButtonOption option, OnButton& event) {
    SendMessagesAll(option);
    event(*this);
}

void Button::SendMessagesAll(ButtonOption option) {
    // Walks a copy, because a receiver may change Messengers while it handles the message.
    for (const MessengerObjects& messenger : std::vector(Messengers)) {
        if (messenger.Option == option) {
            SendMessage(messenger);
        }
    }
}

void Button::SendMessagesAll() {
    for (const MessengerObjects& messenger : std::vector(Messengers)) {
        if (messenger.SendOnStart) {
            SendMessage(messenger);
        }
    }
}

void Button::SendMessage(const MessengerObjects& messenger) {
    // A messenger whose object was not found, or that has no method name, is skipped.
    if (messenger.MessageObject && !messenger.Message.empty()) {
        messenger.MessageObject->Send(messenger.Message, Ref<Button>(this));
    }
}

void Button3D::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("text", text);
    fields("ClickedObject", ClickedObject);
    fields("DefaultObject", DefaultObject);
}

void Button3D::OnCreated() {
    Button::OnCreated();
    if (text) {
        text->text = ButtonName;
    }
}

// Shows one object and hides the other; either may be missing.
void Button3D::SetState(bool on) {
    if (DefaultObject) {
        DefaultObject->SetEnabled(!on);
    }
    if (ClickedObject) {
        ClickedObject->SetEnabled(on);
    }
}

void ButtonSprite::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("spriteRenderer", spriteRenderer);
    fields("spriteUp", spriteUp);
    fields("spriteDown", spriteDown);
}

void ButtonSprite::SetState(bool on) {
    if (spriteRenderer) {
        spriteRenderer->sprite = on ? spriteDown : spriteUp;
    }
}

} // namespace Game
