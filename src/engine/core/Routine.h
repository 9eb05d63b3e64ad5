#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <string_view>
#include <utility>

namespace engine {

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    constexpr explicit Wait(Phase resumedIn = Phase::Frame, double span = 0, bool inRealTime = false)
        : phase(resumedIn), seconds(span), realTime(inRealTime) {}

    Phase phase;
    double seconds;
    bool realTime;
};

constexpr Wait NextFrame() {
    return Wait();
}

/// Game time, which stands still during a pause. Any wait in seconds lasts at least until the next frame.
constexpr Wait Seconds(double seconds) {
    return Wait(Wait::Phase::Frame, seconds);
}

constexpr Wait RealSeconds(double seconds) {
    return Wait(Wait::Phase::Frame, seconds, true);
}

constexpr Wait NextPhysicsStep() {
    return Wait(Wait::Phase::PhysicsStep);
}

/// After this frame is drawn.
constexpr Wait EndOfFrame() {
    return Wait(Wait::Phase::EndOfFrame);
}

/// A routine that was started. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Object> running) : m_Running(std::move(running)) {}

    /// True until the routine ends or is stopped.
    explicit operator bool() const;
    void Stop() const;

private:
    Ref<Object> m_Running;
};

/// The return type of a coroutine that goes on over frames. It does nothing until it is started.
///
///     Routine Blink(int times) {
///         co_await Seconds(0.5);
///         Routine fade = Fade();
///         co_await fade;          // another routine, or a RoutineHandle: always a named variable
///     }
///
/// g++ 12 miscompiles more elaborate `co_await` expressions without a warning, so put no lambda, aggregate
/// or ternary into one. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for an empty routine.
    explicit operator bool() const { return static_cast<bool>(m_Frame); }

    /// Runs to the next wait; false once the routine has ended. Passes on what the routine throws.
    bool Resume();

    /// What the routine has been waiting for since the last `Resume`.
    Wait Waiting() const;

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { thrown = std::current_exception(); }

    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(Routine& routine);
    std::suspend_always await_transform(const RoutineHandle& running);

    Wait wait;
    Routine inner;
    std::exception_ptr thrown;
};

/// Runs `routine` to its first wait and resumes it from then on, until it ends, throws, is stopped or its
/// owner is gone. A component's own `StartRoutine` also stops when its object is deactivated.
RoutineHandle RunRoutine(Owner owner, Routine routine, std::string_view tag = {});

/// Stops the routines that were run with this tag, whoever owns them.
void KillRoutines(std::string_view tag);

/// Calls `action` once after `wait`, unless the owner is gone by then.
RoutineHandle CallAfter(Owner owner, Wait wait, Action action);

namespace detail {

/// The routines of one component fall into two groups, which are stopped separately.
enum class RoutineGroup { Free, Hosted, DelayedCall };

RoutineHandle RunRoutine(Owner owner, Routine routine, RoutineGroup group, std::string_view name);

/// An empty `name` stands for the whole group.
void StopRoutines(const Object& owner, RoutineGroup group, std::string_view name);
bool HasRoutine(const Object& owner, RoutineGroup group, std::string_view name);

void ResumeRoutines(Wait::Phase phase);
void DropEndedRoutines();
void DropAllRoutines();

} // namespace detail
} // namespace engine
