#pragma once

#include "framework/Prelude.h"

namespace Game {

class CueController;

/// Drives the table every frame: watches for rest, and holds the cue while the balls are still.
/// It is switched off while the game is over.
class CueFSMController : public EngineComponent {
public:
    void OnFrame() override;

    Ref<CueController> cueController;
};

} // namespace Game
