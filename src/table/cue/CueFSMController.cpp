/*
 * Runs the cue controller once a frame, and does nothing until both it and the menu controller
 * exist.
 */
#include "table/cue/CueFSMController.h"

#include "table/cue/CueController.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {

ENGINE_COMPONENT(CueFSMController);

void CueFSMController::OnFrame() {
    if (!cueController || !MenuControllerGenerator::controller()) {
        return;
    }
    cueController->InMove();
    // Read after InMove, so a change made there counts in this frame.
    if (cueController->Data().allIsSleeping) {
        cueController->OnControlCue();
    }
}

void CueFSMController::setInMove() {
    moveInTable = false;
    moveBall = false;
    inMove = true;
}

} // namespace Game
