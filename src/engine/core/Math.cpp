/*
 * Works with directions, angles and rotations on top of glm, and gives degenerate input a defined
 * result: a vector too short to normalise becomes zero, and a rotation built on it becomes none.
 * The 2D forms go through the 3D ones with z at 0.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5F;

float WrapDegrees(float degrees) {
    // The floor also brings negatives into range: -90 gives -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 can round to 360 itself, which must read as 0.
    return wrapped < 360 ? wrapped : 0;
}

} // namespace

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3(0);
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

float Angle(Vec3 a, Vec3 b) {
    // The arc cosine of the dot product would lose the small angles that fine aiming is made of.
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // The third column is where +z ends up, so a positive pitch looks down.
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: yaw takes all of it.
    const bool vertical = level < 1e-4F;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // `up` is zero or parallel to `forward`, so another axis takes its place. Looking straight
        // up, z.z is 0, +z is used, and x becomes (-1, 0, 0).
        x = Normalized(glm::cross(std::abs(z.z) < 0.5F ? kForward : kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace engine
