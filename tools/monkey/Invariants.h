#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <map>

namespace monkey {

/// The middles of the widgets that take touches and that nothing covers.
std::vector<engine::Vec2> ReachableButtons();

/// What must hold of the game whatever the player does. A check that fails throws.
class Invariants {
public:
    static void CheckLog();

    /// `state` is the driver's answer to "state".
    void Check(const engine::Json& state);

private:
    /// For a state that the game may pass through but must not stay in. `situation` tells the stays apart.
    void NotForLong(const std::string& fault, bool holds, double seconds, const std::string& situation = {});

    struct Stay {
        std::string situation;
        double since = 0;
    };

    std::map<std::string, Stay> m_Stays;
};

} // namespace monkey
