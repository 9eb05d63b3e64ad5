#pragma once

#include "framework/Prelude.h"

namespace Game {

class CueController;

/// Drives the table every frame: watches for rest, and holds the cue while the balls are still.
/// It is switched off while the game is over.
class CueFSMController : public EngineComponent {
public:
    void OnCreated() override {}
    void OnFrame() override;

    /// The three flags of the older motion states. The table sets them when it starts; nothing reads them.
    void setInMove();
    void setMoveInTable() {}
    void setMoveBall() {}

    Ref<CueController> cueController;
    bool moveInTable = false;
    bool moveBall = false;
    bool inMove = false;
};

} // namespace Game
