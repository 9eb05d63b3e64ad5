/*
 * Each physics step takes the real time since the last step off timeTarget, reports when the
 * rounded-up second changes, and leaves Finish to the step after zero is reached.
 */
#include "framework/loop/Timer.h"

#include <cmath>

namespace Game {

ENGINE_COMPONENT(Timer);

void Timer::StartCountTime(float seconds, Handler<float> process, Handler<> complete, bool destroyWhenDone) {
    timeTarget = seconds;
    timeStart.reset();
    timeCur = -1;
    isComplete = false;
    isDestroyed = destroyWhenDone;
    IsRunning = true;
    if (process) {
        TimeProcess = std::move(process);
    }
    if (complete) {
        TimeComplete = std::move(complete);
    }
}

float Timer::GetRemainTime() const {
    return IsRunning && !isComplete ? static_cast<float>(timeTarget) : -1;
}

void Timer::OnPhysicsStep() {
    if (!IsRunning) {
        return;
    }
    if (isComplete) {
        Finish();
        return;
    }
    const double now = Time::RealNow();
    // The first step has no earlier time and takes off nothing, so the wait since StartCountTime
    // is not counted.
    timeTarget -= now - timeStart.value_or(now);
    timeStart = now;
    isComplete = timeTarget <= 0;

    // From 2.5 this gives 3 on the first step, 2 once 2.0 or less is left, and 0 at the end.
    const float wholeSeconds = isComplete ? 0 : static_cast<float>(std::ceil(timeTarget));
    if (std::exchange(timeCur, wholeSeconds) != wholeSeconds) {
        // A copy, because the handler may start the timer again with another.
        const Handler<float> process = TimeProcess;
        process(wholeSeconds);
    }
}

void Timer::Finish() {
    const Handler<> complete = TimeComplete;
    if (complete) {
        // Cleared before the call, so that a handler that starts the timer again leaves it
        // running.
        IsRunning = false;
        complete();
        if (isDestroyed) {
            Destroy(sceneObject());
        }
    }
}

} // namespace Game
