#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine::physics {

/// The solver works in doubles: in floats a thin cut across the table is off by a visible angle.
using Vector = glm::dvec3;

/// Shapes closer than this touch. It covers the rounding of positions that were stored as floats.
inline constexpr double kTouching = 1e-5;

/// Every point within `radius` of the segment from `from` to `to`. With equal ends it is a sphere.
struct Capsule {
    Vector from{0};
    Vector to{0};
    double radius = 0;

    /// The point of the segment that is nearest to `point`.
    Vector Nearest(const Vector& point) const;
    /// From `point` to the surface; negative inside.
    double Gap(const Vector& point) const { return glm::distance(point, Nearest(point)) - radius; }
};

/// A sphere that moves in a straight line.
struct Sweep {
    Vector position{0};
    Vector velocity{0};
    double radius = 0;
};

/// Time until the sphere first touches the capsule, or nothing if they stay apart for `horizon`.
/// An overlap is an impact at time 0 while the sphere moves deeper, and none while it moves out.
std::optional<double> TimeOfImpact(const Sweep& sphere, const Capsule& capsule, double horizon);
std::optional<double> TimeOfImpact(const Sweep& a, const Sweep& b, double horizon);

/// The same for a box that reaches `halfSize` each way from the origin, its corners taken as sharp.
/// A sphere that starts inside never meets it.
std::optional<double> TimeOfImpact(const Sweep& sphere, const Vector& halfSize, double horizon);

} // namespace engine::physics
