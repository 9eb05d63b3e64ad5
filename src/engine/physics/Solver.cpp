#include "engine/physics/Solver.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr Vector kVertical{0, 1, 0};
constexpr Vector kStill{0};

/// Whatever collides parts at least this fast, or a ball pressed on another would touch it endlessly.
constexpr double kPartingSpeed = 0.02;
/// A jammed cluster forfeits the rest of its step after this many impacts; it never interpenetrates.
constexpr std::size_t kMaxContacts = 256;
/// An impulse at a solid sphere's surface changes the speed of that point 7/2 times as much as the
/// centre's, so 2/7 of the slip is what it takes to end it.
constexpr double kSlipShare = 2.0 / 7.0;

double LengthSquared(const Vector& v) {
    return glm::dot(v, v);
}

Vector Mirror(const Vector& v, const Vector& normal) {
    return v - normal * (2 * glm::dot(v, normal));
}

/// The level unit vector along `offset`.
Vector LevelDirection(Vector offset) {
    offset.y = 0;
    return glm::normalize(offset);
}

/// The velocity at which the ball's spin alone would carry it over the floor.
Vector Roll(const Ball& ball) {
    return glm::cross(ball.spin, kVertical) * ball.radius;
}

/// Rubs the surface point at `arm` from the centre against something at rest, changing the velocity by
/// at most `limit`. Returns that change.
Vector Rub(Ball& ball, const Vector& arm, const Vector& slip, double limit) {
    Vector change = slip * -kSlipShare;
    if (LengthSquared(change) > limit * limit) {
        change *= limit / glm::length(change);
    }
    ball.velocity += change;
    ball.spin += glm::cross(arm, change) / ball.Gyration();
    return change;
}

void ApplyDragAndFloor(Ball& ball, double dt) {
    ball.velocity.y = 0;
    ball.velocity *= std::max(0.0, 1 - ball.drag * dt);
    ball.spin *= std::max(0.0, 1 - ball.angularDrag * dt);
    Rub(ball, kVertical * -ball.radius, ball.velocity - Roll(ball), ball.floorGrip * dt);
}

/// A cheap test that spares nearly every ball the exact one against nearly every fixture.
bool MayReach(const Ball& ball, const Capsule& shape, double travel) {
    const double reach = ball.radius + shape.radius + travel;
    const Vector& p = ball.position;
    return p.z + reach >= std::min(shape.from.z, shape.to.z) &&
           p.z - reach <= std::max(shape.from.z, shape.to.z) &&
           p.x + reach >= std::min(shape.from.x, shape.to.x) &&
           p.x - reach <= std::max(shape.from.x, shape.to.x);
}

Sweep SweepOf(const Ball& ball) {
    return {ball.position, ball.velocity, ball.radius};
}

} // namespace

Solver::Solver() {
    m_Contacts.reserve(kMaxContacts);
}

std::span<const Contact> Solver::Step(std::span<Ball> balls, std::span<const Fixture> fixtures, double dt) {
    m_Contacts.clear();
    for (Ball& ball : balls) {
        if (ball.IsSlowerThan(sleepThreshold)) {
            ball.velocity = kStill;
            ball.spin = kStill;
        } else {
            ApplyDragAndFloor(ball, dt);
        }
    }

    double left = dt;
    while (m_Contacts.size() < kMaxContacts) {
        Impact impact = FindFirstImpact(balls, fixtures, left);
        for (Ball& ball : balls) {
            ball.position += ball.velocity * impact.time;
        }
        left -= impact.time;
        if (!impact.contact) {
            break;
        }

        Contact& contact = m_Contacts.emplace_back(*impact.contact);
        Ball& ball = balls[contact.ball];
        contact.relativeVelocity = ball.velocity;
        if (contact.kind == Contact::Kind::Ball) {
            Collide(ball, balls[contact.other], contact);
        } else if (contact.kind == Contact::Kind::Wall) {
            Rebound(ball, fixtures[contact.other], contact);
        }
    }
    return m_Contacts;
}

Solver::Impact Solver::FindFirstImpact(std::span<const Ball> balls, std::span<const Fixture> fixtures,
                                       double horizon) const {
    Impact first{horizon, std::nullopt};
    const auto consider = [&first](std::optional<double> time, Contact::Kind kind, std::size_t ball,
                                   std::size_t other) {
        if (time && (!first.contact || *time < first.time)) {
            first = {*time, Contact{kind, ball, other}};
        }
    };

    double fastest = 0;
    for (const Ball& ball : balls) {
        fastest = std::max(fastest, LengthSquared(ball.velocity));
    }
    const double travel = std::sqrt(fastest) * horizon;

    for (std::size_t i = 0; i < balls.size(); ++i) {
        const Ball& ball = balls[i];
        for (std::size_t j = i + 1; j < balls.size() && !ball.isTrigger; ++j) {
            const Ball& other = balls[j];
            const double reach = ball.radius + other.radius + 2 * travel;
            if (LengthSquared(ball.position - other.position) <= reach * reach && !other.isTrigger &&
                ball.filter.Meets(other.filter)) {
                consider(TimeOfImpact(SweepOf(ball), SweepOf(other), first.time), Contact::Kind::Ball, i, j);
            }
        }
        if (ball.velocity == kStill) {
            continue;
        }
        for (std::size_t j = 0; j < fixtures.size(); ++j) {
            const Fixture& fixture = fixtures[j];
            if (!MayReach(ball, fixture.shape, travel) || !ball.filter.Meets(fixture.filter)) {
                continue;
            }
            const bool applies = fixture.isTrigger
                                     ? fixture.shape.Gap(ball.position) > ball.radius && !HasEntered(i, j)
                                     : !ball.isTrigger;
            if (applies) {
                consider(TimeOfImpact(SweepOf(ball), fixture.shape, first.time),
                         fixture.isTrigger ? Contact::Kind::Trigger : Contact::Kind::Wall, i, j);
            }
        }
    }
    return first;
}

bool Solver::HasEntered(std::size_t ball, std::size_t trigger) const {
    return std::ranges::any_of(m_Contacts, [&](const Contact& contact) {
        return contact.kind == Contact::Kind::Trigger && contact.ball == ball && contact.other == trigger;
    });
}

double Solver::Bounce(double approach, double restitution) const {
    return std::max(approach < bounceThreshold ? 0 : approach * restitution, kPartingSpeed);
}

void Solver::Collide(Ball& a, Ball& b, Contact& contact) const {
    contact.relativeVelocity = a.velocity - b.velocity;

    // Balls are polished: the impulse lies along the line of centres and leaves the spins alone.
    const Vector normal = LevelDirection(a.position - b.position);
    const double approach = -glm::dot(contact.relativeVelocity, normal);
    const double change = approach + Bounce(approach, std::min(a.restitution, b.restitution));
    a.velocity += normal * (change * b.mass / (a.mass + b.mass));
    b.velocity -= normal * (change * a.mass / (a.mass + b.mass));
}

void Solver::Rebound(Ball& ball, const Fixture& wall, Contact& contact) const {
    const Vector normal = LevelDirection(ball.position - wall.shape.Nearest(ball.position));
    const double approach = -glm::dot(ball.velocity, normal);

    // The ball loses the energy that the restitution takes, yet leaves at the mirror angle, as one does
    // off a real cushion. Its roll is mirrored too, or the floor would bend the new path.
    const double lost = approach * approach * (1 - wall.restitution * wall.restitution);
    const double kept = std::sqrt(std::max(0.0, 1 - lost / LengthSquared(ball.velocity)));
    const Vector roll = Mirror(Roll(ball), normal) * kept;
    ball.velocity = Mirror(ball.velocity, normal) * kept;
    ball.spin = glm::cross(kVertical, roll) / ball.radius + kVertical * ball.spin.y;
    ball.velocity += normal * std::max(0.0, kPartingSpeed - approach * kept);

    // Side spin bites in proportion to how hard the ball was pressed in.
    const Vector arm = normal * -ball.radius;
    const Vector slip = glm::cross(kVertical * ball.spin.y, arm);
    contact.grip = Rub(ball, arm, slip, wall.friction * approach * (1 + kept));
}

} // namespace engine::physics
