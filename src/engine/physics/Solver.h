#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Geometry.h"

namespace engine::physics {

/// Two things meet when each one's `layer` bit is in the other's `mask`.
struct Filter {
    std::uint32_t layer = 1;
    std::uint32_t mask = ~0U;

    bool Meets(const Filter& other) const { return (layer & other.mask) != 0 && (other.layer & mask) != 0; }
};

/// A solid sphere that slides and rolls on a level floor. Its height never changes.
struct Ball {
    Vector position{0};
    Vector velocity{0};
    Vector spin{0}; ///< Radians a second about each world axis.
    double radius = 0.5;
    double mass = 1;
    double drag = 0;        ///< Each step keeps 1 - drag * dt of the velocity.
    double angularDrag = 0; ///< The same for the spin.
    double restitution = 1; ///< Against other balls; the lower of the two holds.
    double floorGrip = 0;   ///< Deceleration while it slides: friction times gravity.
    bool isTrigger = false; ///< It passes through balls and walls, but still sets off triggers.
    Filter filter;

    /// The moment of inertia divided by the mass.
    double Gyration() const { return 0.4 * radius * radius; }

    /// Whether both its centre and its surface move slower than `speed`.
    bool IsSlowerThan(double speed) const {
        const double limit = speed * speed;
        return glm::dot(velocity, velocity) < limit && glm::dot(spin, spin) * radius * radius < limit;
    }
};

/// Something that never moves: a wall, or a volume that reports the balls that enter it.
struct Fixture {
    Capsule shape;
    double restitution = 1;
    double friction = 0; ///< Against spin about the vertical.
    bool isTrigger = false;
    Filter filter;
};

struct Contact {
    enum class Kind : std::uint8_t { Ball, Wall, Trigger };

    Kind kind = Kind::Ball;
    std::size_t ball = 0;
    std::size_t other = 0;      ///< A ball's index for `Kind::Ball`, else a fixture's.
    Vector relativeVelocity{0}; ///< Of `ball` against `other`, just before.
    Vector grip{0};             ///< What a wall's friction added to the ball's velocity.
};

/// Moves balls from one impact to the next, so that none is missed however fast they go.
/// The same input gives the same result to the bit. Once warm it allocates nothing.
class Solver {
public:
    Solver();

    /// Advances by `dt` seconds. The contacts come in order of time and last until the next call.
    std::span<const Contact> Step(std::span<Ball> balls, std::span<const Fixture> fixtures, double dt);

    /// Balls that approach slower than this do not bounce.
    double bounceThreshold = 0;
    /// A ball slower than this stops dead, so where it rests does not depend on when somebody looks.
    double sleepThreshold = 1e-3;

private:
    struct Impact {
        double time = 0;
        std::optional<Contact> contact;
    };

    Impact FindFirstImpact(std::span<const Ball> balls, std::span<const Fixture> fixtures,
                           double horizon) const;
    bool HasEntered(std::size_t ball, std::size_t trigger) const;
    double Bounce(double approach, double restitution) const;
    void Collide(Ball& a, Ball& b, Contact& contact) const;
    void Rebound(Ball& ball, const Fixture& wall, Contact& contact) const;

    std::vector<Contact> m_Contacts;
};

} // namespace engine::physics
