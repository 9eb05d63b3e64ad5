/*
 * Advances the clock of the current run and answers questions about it. BeginFrame adds the
 * frame's time to `unstepped`, and TakeStep spends it in fixed steps. During a step, Delta and Now
 * speak of that step instead of the frame.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

/// After a stall the game falls behind instead of running ever more physics steps to catch up.
constexpr double kLongestFrame = 0.1;

/// Sums of frame times miss a whole number of steps by a rounding error.
constexpr double kRounding = 1e-9;

} // namespace

// Half a second at scale 2 moves `realNow` by 0.5, but `now` by only 0.2.
void Clock::BeginFrame(double realSeconds) {
    ++frame;
    realDelta = realSeconds;
    realNow += realSeconds;
    delta = std::min(realSeconds, kLongestFrame) * scale;
    now += delta;
    unstepped += delta;
}

// With 0.05 saved up and a step of 0.02, two calls succeed and the third leaves 0.01 for later
// frames. The tolerance can let the difference fall just below zero, hence the `max`.
bool Clock::TakeStep() {
    if (unstepped + kRounding < step) {
        return false;
    }
    unstepped = std::max(0.0, unstepped - step);
    return true;
}

float Time::Delta() {
    const Clock& clock = PerRun<Clock>();
    return static_cast<float>(clock.inStep ? clock.step : clock.delta);
}

double Time::Now() {
    const Clock& clock = PerRun<Clock>();
    // `now` already holds the whole frame, so the time not yet stepped is taken off.
    return clock.inStep ? clock.now - clock.unstepped : clock.now;
}

float Time::RealDelta() {
    return static_cast<float>(PerRun<Clock>().realDelta);
}

double Time::RealNow() {
    return PerRun<Clock>().realNow;
}

float Time::Scale() {
    return PerRun<Clock>().scale;
}

void Time::SetScale(float scale) {
    PerRun<Clock>().scale = std::max(0.0F, scale);
}

double Time::PhysicsStep() {
    return PerRun<Clock>().step;
}

void Time::SetPhysicsStep(double seconds) {
    constexpr double kShortestStep = 0.001;
    // A step of zero would let TakeStep succeed forever and make StepFraction divide by zero.
    PerRun<Clock>().step = std::max(kShortestStep, seconds);
}

float Time::StepFraction() {
    const Clock& clock = PerRun<Clock>();
    return static_cast<float>(std::min(1.0, clock.unstepped / clock.step));
}

std::int64_t Time::FrameCount() {
    return PerRun<Clock>().frame;
}

int Time::TargetFrameRate() {
    return PerRun<Clock>().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    PerRun<Clock>().targetFrameRate = framesPerSecond;
}

double Time::UnixNow() {
    if (const std::optional<double>& start = World::Options().virtualCalendar) {
        return *start + RealNow();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Time::ToLocal(double unixTime) {
    constexpr double kYear9999 = 253402214400;
    // Zero, negative times and NaN all fail the comparison and become 0.
    const auto seconds = static_cast<std::time_t>(unixTime > 0 ? std::min(unixTime, kYear9999) : 0);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace engine
