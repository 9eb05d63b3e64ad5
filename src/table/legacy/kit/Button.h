#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/Prelude.h"

namespace Game {

enum class ButtonOption { Click, Down, Up, Pressed };

/// A push or toggle button made of objects with colliders, worked by a `Menu`. It reacts at once, and tells
/// its messengers and listeners `SendTime` later. A toggle keeps its state in the preferences.
class Button : public EngineComponent {
public:
    using OnButton = Event<Button&>;

    /// A method to call, with a `Ref<Button>`, on the components of an object. In a template it is written
    /// "path method option", with "start" after it for `SendOnStart`.
    struct MessengerObjects {
        Ref<SceneObject> MessageObject;
        std::string Message;
        ButtonOption Option = ButtonOption::Click;
        bool SendOnStart = false; ///< A toggle also sends it before its first frame.
        std::string path;         ///< From the button; it gives `MessageObject` at creation.
    };

    /// Whether anybody wants to know.
    bool HasButtonClick() const { return ButtonClick.HasHandlers() || CheckOption(ButtonOption::Click); }
    bool HasButtonDown() const { return ButtonDown.HasHandlers() || CheckOption(ButtonOption::Down); }
    bool HasButtonUp() const { return ButtonUp.HasHandlers() || CheckOption(ButtonOption::Up); }
    bool HasButtonPressed() const {
        return ButtonPressed.HasHandlers() || CheckOption(ButtonOption::Pressed);
    }
    bool CheckOption(ButtonOption option) const;

    /// Called at both ends of a click: the press only arms it.
    void OnButtonClick();
    void OnButtonDown();
    void OnButtonUp();
    void OnButtonPressed();

    void SendOnButtonClick() { Send(ButtonOption::Click, ButtonClick); }
    void SendOnButtonDown() { Send(ButtonOption::Down, ButtonDown); }
    void SendOnButtonUp() { Send(ButtonOption::Up, ButtonUp); }
    void SendOnButtonPresset();

    /// Sends the messengers of this option, or those marked for the start.
    void SendMessagesAll(ButtonOption option);
    void SendMessagesAll();

    /// Shows the state, and stores a toggle's.
    void Convert();

    /// Disarms the click and lets a push button come up.
    void Resset();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    RaycastHit hit; ///< What caused the last reaction.
    std::string ButtonName = "New button";
    std::string PrefsId = "New id";
    std::vector<MessengerObjects> Messengers;
    bool SendOnStart = false; ///< Raises all four events once after the first frame.
    bool state = false;       ///< Pressed, or on.
    bool isFlipFlop = false;  ///< A toggle.
    float SendTime = 0.3F;

    OnButton ButtonClick;
    OnButton ButtonDown;
    OnButton ButtonUp;
    OnButton ButtonPressed;

protected:
    virtual void SetState(bool on) = 0;

private:
    void SetAudio();
    void React(const Ref<AudioSource>& sound);
    void Schedule(std::string_view send);
    void Send(ButtonOption option, OnButton& event);
    void SendMessage(const MessengerObjects& messenger);
    void RaiseAll();

    bool isDown = false;
    bool oldState = false;
    Ref<AudioClip> down;
    Ref<AudioClip> up;
    Ref<AudioClip> pressed;
    Ref<AudioSource> Down;
    Ref<AudioSource> Up;
    Ref<AudioSource> Pressed;
};

/// Shows one of two renderers, and its name as a caption.
class Button3D final : public Button {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<TextRenderer> text;

private:
    void SetState(bool on) override;

    Ref<Renderer> ClickedObject;
    Ref<Renderer> DefaultObject;
};

/// Shows one of two sprites.
class ButtonSprite final : public Button {
public:
    void Describe(Fields& fields) override;

private:
    void SetState(bool on) override;

    Ref<SpriteRenderer> spriteRenderer;
    const AtlasSprite* spriteUp = nullptr;
    const AtlasSprite* spriteDown = nullptr;
};

} // namespace Game
