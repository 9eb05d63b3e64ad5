#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Points for an animation to follow, in its object's own space.
class PathMark final : public EngineComponent {
public:
    std::vector<Vec3> GetPath() const { return nodesList; }

    void Describe(Fields& fields) override { fields("nodesList", nodesList); }

    std::vector<Vec3> nodesList;
};

} // namespace Game
