#pragma once

#include "engine/render/Renderer.h"
#include "table/setup/MenuController.h"

namespace Game {

/// The splash that covers a load through the loader scene.
class Preloader : public EngineComponent {
public:
    void Describe(Fields& fields) override { fields("splash", splash); }

    /// Shows or hides the splash, and the camera that sees it.
    void SetState(bool state);

    /// The splash shows no progress.
    void UpdateLoader(float /*progress*/) {}

    bool isDone = false;
    Ref<Renderer> splash;
    Ref<MenuController> controller;
};

} // namespace Game
