#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

/// When a point at `offset` from a centre comes within `reach` of it.
std::optional<double> TimeToReach(const Vector& offset, const Vector& velocity, double reach,
                                  double horizon) {
    const double closing = -glm::dot(offset, velocity);
    if (closing <= 0) {
        return std::nullopt;
    }
    const double clearance = glm::dot(offset, offset) - reach * reach;
    if (clearance <= 0) {
        return 0.0;
    }
    // |offset + velocity t| = reach is a quadratic in t.
    const double discriminant = closing * closing - glm::dot(velocity, velocity) * clearance;
    if (discriminant < 0) {
        return std::nullopt;
    }
    // The smaller root, in the form that does not cancel when the gap is tiny.
    const double time = clearance / (closing + std::sqrt(discriminant));
    return time <= horizon ? std::optional(time) : std::nullopt;
}

} // namespace

Vector Capsule::Nearest(const Vector& point) const {
    const Vector axis = to - from;
    const double lengthSquared = glm::dot(axis, axis);
    if (lengthSquared == 0) {
        return from;
    }
    return from + axis * std::clamp(glm::dot(point - from, axis) / lengthSquared, 0.0, 1.0);
}

std::optional<double> TimeOfImpact(const Sweep& a, const Sweep& b, double horizon) {
    return TimeToReach(a.position - b.position, a.velocity - b.velocity, a.radius + b.radius, horizon);
}

std::optional<double> TimeOfImpact(const Sweep& sphere, const Capsule& capsule, double horizon) {
    const double reach = sphere.radius + capsule.radius;
    const Vector offset = sphere.position - capsule.from;
    const Vector axis = capsule.to - capsule.from;
    const double lengthSquared = glm::dot(axis, axis);
    if (lengthSquared == 0) {
        return TimeToReach(offset, sphere.velocity, reach, horizon);
    }

    // Seen along its axis the capsule is a circle: find when the sphere is inside that endless tube.
    const double along = glm::dot(offset, axis) / lengthSquared;
    const double speedAlong = glm::dot(sphere.velocity, axis) / lengthSquared;
    const Vector across = offset - axis * along;
    const std::optional<double> entry =
        TimeToReach(across, sphere.velocity - axis * speedAlong, reach, horizon);
    if (!entry && glm::dot(across, across) > reach * reach) {
        return std::nullopt;
    }

    // Between the ends that is the impact. Beyond an end, only that end's cap can be met.
    const double place = along + speedAlong * entry.value_or(0);
    if (place >= 0 && place <= 1) {
        return entry;
    }
    return TimeToReach(place < 0 ? offset : offset - axis, sphere.velocity, reach, horizon);
}

std::optional<double> TimeOfImpact(const Sweep& sphere, const Vector& halfSize, double horizon) {
    double entry = -1;
    double exit = horizon;
    for (int axis = 0; axis < 3; ++axis) {
        const double half = halfSize[axis] + sphere.radius;
        const double position = sphere.position[axis];
        const double speed = sphere.velocity[axis];
        if (speed == 0) {
            if (std::abs(position) > half) {
                return std::nullopt;
            }
            continue;
        }
        const double face = std::copysign(half, speed);
        entry = std::max(entry, (-face - position) / speed);
        exit = std::min(exit, (face - position) / speed);
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace engine::physics
