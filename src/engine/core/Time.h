#pragma once

#include <cstdint>
#include <ctime>

/// The only source of time. All spans are seconds.
namespace engine::Time {

/// The game time that this frame covers; inside a physics step, the step.
float Delta();

/// Game time since the start. It stands still at time scale 0.
double Now();

/// Real time: the span of this frame, and the time since the start as of this frame.
float RealDelta();
double RealNow();

float Scale();
void SetScale(float scale);

/// The game time of one physics step, 0.01 unless set.
double PhysicsStep();
void SetPhysicsStep(double seconds);

/// How far this frame lies beyond the last physics step, from 0 up to 1 step.
float StepFraction();

std::int64_t FrameCount();

/// Frames a second that the window aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The calendar, as seconds since 1970. The device's clock may be set forward or back at any time.
double UnixNow();
std::tm ToLocal(double unixTime);

} // namespace engine::Time
