#pragma once

#include "framework/Prelude.h"

namespace Game {

class CueController;

/// Follows one finger, or the mouse, for whoever calls it once a frame. Positions are in pixels.
class CueTouch final : public EngineComponent {
public:
    /// Does nothing unless exactly one finger is on the screen.
    void MyControleCueThenDraw();
    void ControllCueThenDrawInEditor();

    Vec3 LastTouchPos() const { return lastTouchPos; }
    Vec3 CurTouchPos() const { return curTouchPos; }
    bool FingerInMove() const { return fingerInMove; }
    void SetFingerInMove(bool moving) { fingerInMove = moving; }

    void OnCreated() override;

private:
    void MoveTo(Vec2 position, bool moving);

    Vec3 lastTouchPos{0};
    Vec3 curTouchPos{0};
    bool fingerInMove = false;
    Ref<CueController> cueController; ///< The table on the same object, if any; not read.
};

} // namespace Game
