/*
 * Runs a routine inside a wrapper routine that checks for stop, pause and a lost owner before each
 * step.
 */
#include "framework/loop/CoroutineController.h"

namespace Game {

CoroutineInfo::CoroutineInfo(Owner owner, Routine routine)
    : m_Owner(std::move(owner)), m_Coroutine(std::move(routine)) {}

RoutineHandle CoroutineInfo::Start() {
    if (std::exchange(m_Running, true)) {
        return {};
    }
    // The wrapper holds a shared pointer, so the info outlives its last outside user while a wait
    // is pending.
    return CoroutineController::Instance()->StartRoutine(Wrapper(shared_from_this(), ++m_Run));
}

void CoroutineInfo::Stop() {
    m_Running = false;
    m_Paused = false;
}

Routine CoroutineInfo::Wrapper(std::shared_ptr<CoroutineInfo> self, int run) {
    // If Stop and Start both fall within one wait, wrapper 1 wakes to find m_Run at 2 and leaves,
    // so two wrappers do not drive the same routine.
    while (self->m_Running && self->m_Run == run) {
        // A paused routine whose owner is gone falls through to the last branch and ends, instead
        // of waiting forever.
        if (self->m_Paused && self->m_Owner) {
            co_await NextFrame();
        } else if (self->m_Owner && self->m_Coroutine.Resume()) {
            const Wait wait = self->m_Coroutine.Waiting();
            co_await wait;
        } else {
            self->m_Running = false;
        }
    }
    self->onFinished();
}

void CoroutineController::DelayDoAction(Owner owner, float delay, Action action) {
    DelayDoAction(std::move(owner), delay, false, std::move(action));
}

void CoroutineController::DelayDoAction(Owner owner, float delay, bool realtime, Action action) {
    CallAfter(std::move(owner), realtime ? RealSeconds(delay) : Seconds(delay), std::move(action));
}

std::shared_ptr<CoroutineInfo> CoroutineController::CreateCoroutine(Owner owner, Routine routine) {
    return routine ? std::make_shared<CoroutineInfo>(std::move(owner), std::move(routine)) : nullptr;
}

} // namespace Game
