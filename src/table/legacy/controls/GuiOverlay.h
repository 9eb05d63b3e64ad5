#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Makes its object's camera the one that the global controller gives to 3D menus.
class GuiCamera final : public EngineComponent {
public:
    void OnCreated() override;
};

/// Spreads its children sideways from the screen they were laid out for to the present one, and puts all that
/// is under it on the overlay's layer.
class GuiObjects final : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    float editorScreenWidth = 960;
    float editorScreenHeight = 640;
};

/// Marks an object of the overlay as standing for a ball.
class GuiBall final : public EngineComponent {
public:
    void Describe(Fields& fields) override { fields("id", id); }

    int id = 0;
};

} // namespace Game
