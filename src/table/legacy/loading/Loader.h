#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The one component of the scene "Loader". With the old scene gone, it lets go of that scene's resources and
/// loads the one that the global controller is heading for.
class Loader final : public EngineComponent {
public:
    void OnFirstFrame() override;

    /// The unloading of what the old scene left behind, while it runs.
    RoutineHandle unloadUnusedAssets;

private:
    Routine UnloadAndMoveOn();
    Routine UnloadUnusedAssets();
    /// Every frame until it is stopped: hands the unloading's progress to the splash.
    Routine UpdateLoader();
};

} // namespace Game
