#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A count-down in real time that outlasts the scene. It is looked at in each physics step, so one that runs
/// out during a pause ends right after the pause.
class Timer final : public EngineComponent {
public:
    /// An empty handler leaves the earlier one in place.
    void StartCountTime(float seconds, Handler<float> process = {}, Handler<> complete = {},
                        bool destroyWhenDone = true);

    /// -1 when it is not running or has run out.
    float GetRemainTime() const;

    void OnFirstFrame() override { sceneObject()->KeepAcrossScenes(); }
    void OnPhysicsStep() override;

    Handler<float> TimeProcess; ///< Gets each whole number of seconds left, down to 0.
    Handler<> TimeComplete;     ///< Called one step after the 0.
    bool IsRunning = false;

private:
    void Finish();

    double timeTarget = 0;
    std::optional<double> timeStart;
    float timeCur = -1;
    bool isComplete = false;
    bool isDestroyed = true;
};

} // namespace Game
