/*
 * Runs one physics step for the bodies of the run. `Step` gathers bodies and free capsules into
 * plain arrays, lets the solver work on the balls and list the contacts, hands the results back to
 * the bodies and only then raises events. A contact names its parties by index, so the owner
 * arrays must match the ball and fixture arrays entry for entry until the report is done. The
 * pairs of the last step are kept to tell a new meeting from a lasting one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using physics::Contact;

/// Enough for a full table, so that no step has to allocate.
constexpr std::size_t kUsualCount = 64;

// `other` is a ball's index only in a contact of kind `Ball`; otherwise fixture 3 would pass for
// ball 3.
bool IsStruckIn(std::span<const Contact> contacts, std::size_t ball) {
    return std::ranges::any_of(contacts, [ball](const Contact& contact) {
        return contact.kind != Contact::Kind::Trigger &&
               (contact.ball == ball || (contact.kind == Contact::Kind::Ball && contact.other == ball));
    });
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    m_Balls.reserve(kUsualCount);
    m_BallOwners.reserve(kUsualCount);
    m_Fixtures.reserve(kUsualCount);
    m_FixtureOwners.reserve(kUsualCount);
    m_Touching.reserve(kUsualCount);
    m_TouchedBefore.reserve(kUsualCount);
    Phases().physics.Add(this, &PhysicsWorld::Step);
}

physics::Filter PhysicsWorld::FilterOf(int layer) const {
    return {Layers::Mask(layer), ~ignoredLayers.at(static_cast<std::size_t>(layer))};
}

void PhysicsWorld::Step() {
    // The swap comes before the early return, so a step without bodies ends every touch, and both
    // vectors keep their storage.
    std::swap(m_Touching, m_TouchedBefore);
    m_Touching.clear();
    if (bodies.empty()) {
        return;
    }
    Gather();
    m_Solver.bounceThreshold = settings.bounceThreshold;
    m_Solver.sleepThreshold = settings.sleepThreshold;
    const double dt = Time::PhysicsStep();
    const std::span<const Contact> contacts = m_Solver.Step(m_Balls, m_Fixtures, dt);
    for (std::size_t index = 0; index < m_Balls.size(); ++index) {
        m_BallOwners[index]->EndStep(m_Balls[index], static_cast<float>(dt));
    }
    Report(contacts);
}

void PhysicsWorld::Gather() {
    m_Balls.clear();
    m_BallOwners.clear();
    for (RigidBody* body : bodies) {
        if (!body->IsSimulated()) {
            continue;
        }
        physics::Ball& ball = m_Balls.emplace_back(body->BeginStep());
        m_BallOwners.push_back(body);
        ball.filter = FilterOf(body->sceneObject()->Layer());
        ball.floorGrip = 0;
        for (const FloorCollider* floor : floors) {
            if (floor->IsOn(ball.filter.mask)) {
                // With gravity pointing down the sign has to flip: friction 0.2 and gravity -9.81
                // give 1.962. Of several matching floors the last one counts.
                ball.floorGrip = floor->friction * -settings.gravity.y;
            }
        }
    }

    m_Fixtures.clear();
    m_FixtureOwners.clear();
    for (CapsuleCollider* capsule : capsules) {
        // A capsule that a body is moving already takes part as a ball; adding it here would enter
        // it twice.
        if (capsule->m_Body == nullptr) {
            m_Fixtures.push_back({capsule->Shape(), capsule->restitution, capsule->friction,
                                  capsule->isTrigger, FilterOf(capsule->sceneObject()->Layer())});
            m_FixtureOwners.push_back(capsule);
        }
    }
}

void PhysicsWorld::Report(std::span<const Contact> contacts) {
    for (std::size_t index = 0; index < contacts.size(); ++index) {
        const Contact& contact = contacts[index];
        Collider* moving = m_BallOwners[contact.ball]->m_Collider.Get();
        Collider* other = contact.kind == Contact::Kind::Ball ? m_BallOwners[contact.other]->m_Collider.Get()
                                                              : m_FixtureOwners[contact.other];
        // An earlier handler may have taken either out of play.
        if (moving == nullptr || other == nullptr || !moving->IsActiveAndEnabled() ||
            !other->IsActiveAndEnabled()) {
            continue;
        }
        if (contact.kind == Contact::Kind::Trigger) {
            Guarded([&] { other->OnTriggerEnter(*moving); });
            Guarded([&] { moving->OnTriggerEnter(*other); });
        } else {
            ReportCollision(contacts.subspan(index), *moving, *other);
        }
    }
}

/// Reports the first of `contacts`; the rest are those that follow it in the step.
void PhysicsWorld::ReportCollision(std::span<const Contact> contacts, Collider& moving, Collider& other) {
    const Pair pair{&moving, &other};
    if (std::ranges::count(m_Touching, pair) != 0) {
        return;
    }
    // The pair is noted even when it touched before; otherwise a lasting contact would count as
    // new in the next step.
    m_Touching.push_back(pair);
    if (std::ranges::count(m_TouchedBefore, pair) != 0) {
        return;
    }

    const Contact& contact = contacts.front();
    const std::span<const Contact> later = contacts.subspan(1);
    // If ball 0 hits ball 1 and ball 1 then hits a fixture, the first contact is the latest for
    // ball 0 but not for ball 1. A fixture is not searched for and always gets true.
    const bool isLatestOfOther = contact.kind != Contact::Kind::Ball || !IsStruckIn(later, contact.other);
    Guarded([&] {
        moving.OnCollisionEnter(
            {other, contact.relativeVelocity, contact.grip, !IsStruckIn(later, contact.ball)});
    });
    Guarded([&] { other.OnCollisionEnter({moving, -contact.relativeVelocity, Vec3(0), isLatestOfOther}); });
}

} // namespace engine
