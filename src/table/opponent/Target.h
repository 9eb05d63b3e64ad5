#pragma once

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

namespace Game {

/// The point in front of a pocket at which a ball is best aimed.
class Target : public EngineComponent {
public:
    void Describe(Fields& f) override {
        f("holeID", holeID);
        f("targetCollider", targetCollider);
    }

    Vec3 Position() const { return transform()->Position(); }

    int holeID = 0;
    Ref<Collider> targetCollider;
};

/// Groups a table's aim points in the scene.
class TargetsAI : public EngineComponent {
public:
    void Describe(Fields& f) override { f("targets", targets); }

    std::vector<Ref<Target>> targets;
};

/// Marks an object as belonging to the computer opponent.
class LogicAI : public EngineComponent {};

} // namespace Game
