#pragma once

#include "table/legacy/kit/MySlider.h"

namespace Game {

class CueController;

/// A force bar that follows a slider and pulls the cue back with it, while the balls are at rest.
class CueForce final : public EngineComponent {
public:
    void MoveForceSlider(MySlider& moved);

    /// The bar keeps its value from shot to shot; `WaitAndRessetValue` is what takes it back.
    void Resset() {}
    Routine WaitAndRessetValue();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<CueController> cueController;

private:
    void ShowValue() const;

    Ref<SliderSprite> slider;
    Ref<Renderer> meshRender;
    float cueForceValue = 0;
    float startValue = 1;
    bool disableIfNotTouchScreen = true; ///< Without this the bar is only a display.
};

} // namespace Game
