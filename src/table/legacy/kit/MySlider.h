#pragma once

#include "table/legacy/kit/Menu.h"

namespace Game {

enum class Orient { right, up, forward };

/// A knob that is dragged along one of the slider's axes. Its travel, `minMove` to `maxMove`, stands for the
/// values `minValue` to `maxValue`.
class MySlider : public EngineComponent {
public:
    using OnMoveSlider = Event<MySlider&>;

    /// The knob has been grabbed: it jumps under the pointer and follows it until the release.
    void OnDown(const Button& grip);

    /// Follows this frame's movement of the pointer.
    void Move();

    void CheckOrient();
    void CalculateAB();
    void Resset() { slideObject->SetLocalPosition(startPosition); }
    void OnMoveSliderEvent() { MoveSlider(*this); }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    Ref<Button> button; ///< The knob's.
    std::string PrefsId = "New id";
    float minValue = 0;
    float maxValue = 1;
    float Value = 0;

    OnMoveSlider MoveSlider;
    OnMoveSlider CheckSlider; ///< Raised when the knob is grabbed.

protected:
    Ref<Menu> menu;
    Ref<SceneObject> slideObject; ///< The knob.
    std::string format = "0.0";   ///< Shows how many decimals a caption has.
    bool canMove = false;
    Vec3 startPosition{0};

private:
    void PlayMoveSound();
    void Store() const;
    void Restore();

    bool sendOnStart = false; ///< Keeps the knob's place in the preferences.
    Ref<AudioClip> moveClip;
    Ref<AudioSource> moveSound;
    bool keepWithAudio = true; ///< The sound's volume follows the value.
    float curentValue = 0;     ///< The value that last made a sound.

    float minMove = 0;
    float maxMove = 1;
    float ValueMove = 0;
    Orient orient = Orient::right;
    Vec3 localMoveOrient = kRight;
    Vec3 moveTo = kRight; ///< The axis in the world.
    float a = 0;          ///< Value = a * travel + b.
    float b = 0;
};

/// Shows its value as a caption.
class Slider3D final : public MySlider {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    void ShowValue() const;

    Ref<TextRenderer> text;
};

/// Can hide its knob while that is not dragged, and snap back at every release.
class SliderSprite final : public MySlider {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    void ShowKnob() const;

    Vec3 strPosition{0};
    bool hideSliderObjectThenUp = false;
    bool ressetValue = false;
    float valueToResset = 0;
};

/// A bar that shows a value from 0 to 1: it grows without stretching its texture.
class TextureSlider final : public EngineComponent {
public:
    void SetValue(float newValue) { value = newValue; }
    void Resset() { value = startValue; }
    void UpdateTexture(float share) const;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float value = 1;
    float startValue = 1;
    float oldValue = 0;
    Ref<SceneObject> pivot;
    Ref<Renderer> meshRender;
    std::string propertyName = "_MainTex";
};

} // namespace Game
