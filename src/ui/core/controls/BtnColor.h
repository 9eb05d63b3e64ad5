#pragma once

#include "framework/Prelude.h"
#include "widgets/Sprite.h"
#include "widgets/input/HitBox.h"

namespace Game {

/// Gives a sprite another colour while its object is pressed.
class BtnColor final : public EngineComponent, public TouchHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPress(bool pressed) override;

    Ref<Sprite> target; ///< By default the sprite on the same object.
    Color down;
    Color up;
};

} // namespace Game
