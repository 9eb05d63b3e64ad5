#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <array>

namespace engine {

/// Joins the active bodies and colliders to the solver. Game code uses Physics.h instead.
class PhysicsWorld : public Object {
public:
    /// Components in the order their objects were made, so that a result never depends on which of them
    /// was switched on first.
    template <class T>
    class Roster {
    public:
        void Add(T* member) {
            const auto age = [](const T* each) { return each->sceneObject()->InstanceId(); };
            m_Members.insert(std::ranges::upper_bound(m_Members, age(member), {}, age), member);
        }
        void Remove(T* member) { std::erase(m_Members, member); }

        bool empty() const { return m_Members.empty(); }
        auto begin() const { return m_Members.begin(); }
        auto end() const { return m_Members.end(); }

    private:
        std::vector<T*> m_Members;
    };

    PhysicsWorld();

    physics::Filter FilterOf(int layer) const;

    PhysicsSettings settings;
    std::array<LayerMask, 32> ignoredLayers{};
    Roster<Collider> colliders;
    Roster<CapsuleCollider> capsules;
    Roster<FloorCollider> floors;
    Roster<RigidBody> bodies;

private:
    using Pair = std::pair<const Collider*, const Collider*>;

    void Step();
    void Gather();
    void Report(std::span<const physics::Contact> contacts);
    void ReportCollision(std::span<const physics::Contact> contacts, Collider& moving, Collider& other);

    physics::Solver m_Solver;
    std::vector<physics::Ball> m_Balls;
    std::vector<RigidBody*> m_BallOwners;
    std::vector<physics::Fixture> m_Fixtures;
    std::vector<Collider*> m_FixtureOwners;
    std::vector<Pair> m_Touching;
    std::vector<Pair> m_TouchedBefore;
};

} // namespace engine
