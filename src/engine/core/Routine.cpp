/*
 * Runs coroutines for owners and ends them with their owner. `detail::RunRoutine` stores a routine
 * and runs it at once up to its first wait; `ResumeRoutines` continues those whose wait is over in
 * the given phase, and `DropEndedRoutines` frees the ended ones. A routine that awaits another
 * holds it as `inner`, and a resume goes to the innermost first.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using detail::RoutineGroup;

/// Thirty frames of 1/60 s must count as half a second, whatever the rounding.
constexpr double kRounding = 1e-6;

struct RunningRoutine : Object {
    bool IsRunning() const { return IsAlive() && owner; }

    bool Matches(const Object& someone, RoutineGroup wanted, std::string_view wantedName) const {
        // An empty `wantedName` matches every name in the group. An owner that is gone reads as
        // null and matches nobody.
        return owner == &someone && group == wanted && (wantedName.empty() || name == wantedName);
    }

    double Clock() const { return wait.realTime ? Time::RealNow() : Time::Now(); }

    bool IsDue(Wait::Phase phase) const {
        if (wait.phase != phase) {
            return false;
        }
        // In the other phases a wait is over as soon as the phase comes, whatever its seconds. A
        // frame wait needs a later frame as well as the time, so even a wait of 0 seconds cannot
        // resume twice in one frame.
        return phase != Wait::Phase::Frame || (Time::FrameCount() > sinceFrame && Clock() + kRounding >= due);
    }

    void Resume() {
        bool goesOn = false;
        // The owner must be alive here, which both callers check first. Its type is read before
        // the routine runs, so the log can name it even if the routine destroys it.
        const Object& someone = *owner;
        Guarded([&] { goesOn = routine.Resume(); }, &typeid(someone));
        if (!goesOn) {
            Expire();
            return;
        }
        wait = routine.Waiting();
        // Counted from now, not from the former due time: a wait of 0.5 begun at 10.01 is due at
        // 10.51.
        due = Clock() + wait.seconds;
        sinceFrame = Time::FrameCount();
    }

    Routine routine;
    Owner owner;
    RoutineGroup group = RoutineGroup::Free;
    std::string name;
    Wait wait;
    double due = 0;
    std::int64_t sinceFrame = 0;
};

struct Scheduler {
    // A stopped routine stays until the end of the frame: it may be the one that is executing.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

std::vector<std::unique_ptr<RunningRoutine>>& Routines() {
    return PerRun<Scheduler>().routines;
}

// The handle is taken by value, so that the coroutine's frame has its own copy across the waits.
Routine UntilEnded(RoutineHandle running) {
    while (running) {
        co_await NextFrame();
    }
}

Routine WaitThenCall(Wait wait, Action action) {
    co_await wait;
    action();
}

} // namespace

RoutineHandle::operator bool() const {
    return m_Running && static_cast<const RunningRoutine&>(*m_Running).IsRunning();
}

void RoutineHandle::Stop() const {
    if (m_Running) {
        m_Running->Expire();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    // The former frame goes to `taken`, which destroys it on return.
    std::swap(m_Frame, taken.m_Frame);
    return *this;
}

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

bool Routine::Resume() {
    while (m_Frame && !m_Frame.done()) {
        promise_type& promise = m_Frame.promise();
        // False if there is no inner routine or it has finished. What an inner routine throws
        // leaves from here without resuming this one, so a `try` around its `co_await` does not
        // see it.
        if (promise.inner.Resume()) {
            return true;
        }
        // Emptied before the resume, so that an `inner` found afterwards is one just awaited.
        promise.inner = Routine();
        m_Frame.resume();
        if (promise.thrown) {
            std::rethrow_exception(promise.thrown);
        }
        // An inner routine that was just awaited starts at once.
        if (!promise.inner && !m_Frame.done()) {
            return true;
        }
    }
    return false;
}

Wait Routine::Waiting() const {
    // Needs a frame, so ask only after `Resume` has returned true.
    const promise_type& promise = m_Frame.promise();
    return promise.inner ? promise.inner.Waiting() : promise.wait;
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = next;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& routine) {
    // An empty routine is replaced by one that ends at once. With `inner` left empty, `Resume`
    // would take this for a plain wait and repeat the previous one.
    inner = routine ? std::move(routine) : UntilEnded({});
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& running) {
    inner = UntilEnded(running);
    return {};
}

RoutineHandle RunRoutine(Owner owner, Routine routine, std::string_view tag) {
    return detail::RunRoutine(std::move(owner), std::move(routine), RoutineGroup::Free, tag);
}

void KillRoutines(std::string_view tag) {
    for (const auto& running : Routines()) {
        // An empty tag stops nothing here, whereas an empty name in `StopRoutines` stops the
        // owner's whole group.
        if (running->group == RoutineGroup::Free && !tag.empty() && running->name == tag) {
            running->Expire();
        }
    }
}

RoutineHandle CallAfter(Owner owner, Wait wait, Action action) {
    return action ? RunRoutine(std::move(owner), WaitThenCall(wait, std::move(action))) : RoutineHandle();
}

RoutineHandle detail::RunRoutine(Owner owner, Routine routine, RoutineGroup group, std::string_view name) {
    if (!owner || !routine) {
        return {};
    }
    // Refers to the object on the heap, not to its slot: the routine may start others during
    // `Resume` and make the vector grow.
    RunningRoutine& running = *Routines().emplace_back(std::make_unique<RunningRoutine>());
    running.routine = std::move(routine);
    running.owner = std::move(owner);
    running.group = group;
    running.name = name;
    running.Resume();
    return RoutineHandle(&running);
}

void detail::StopRoutines(const Object& owner, RoutineGroup group, std::string_view name) {
    for (const auto& running : Routines()) {
        if (running->Matches(owner, group, name)) {
            running->Expire();
        }
    }
}

bool detail::HasRoutine(const Object& owner, RoutineGroup group, std::string_view name) {
    return std::ranges::any_of(Routines(), [&](const auto& running) {
        return running->IsRunning() && running->Matches(owner, group, name);
    });
}

void detail::ResumeRoutines(Wait::Phase phase) {
    const auto& routines = Routines();
    // Fixed beforehand: with three routines, one started by the second gets index 3 and is left
    // for a later call, having already run to its first wait. Indices stay good when the vector
    // grows, iterators would not.
    const std::size_t count = routines.size();
    for (std::size_t index = 0; index < count; ++index) {
        RunningRoutine& running = *routines[index];
        if (running.IsRunning() && running.IsDue(phase)) {
            running.Resume();
        }
    }
}

void detail::DropEndedRoutines() {
    // Also takes those whose owner is gone. It destroys their frames, so no routine may be
    // executing.
    std::erase_if(Routines(), [](const auto& running) { return !running->IsRunning(); });
}

void detail::DropAllRoutines() {
    Routines().clear();
}

} // namespace engine
