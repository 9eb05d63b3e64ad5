#pragma once

#include "rig/TableRig.h"

namespace prover {

/// A ball that can be sent straight into a pocket.
struct Pot {
    float degrees = 0;
    float force = 0;  ///< Comfortably enough to get it there.
    float margin = 0; ///< Roughly how far off the aim may be, in degrees.
};

/// The pots that a player would see on the table as it lies, the easiest first.
std::vector<Pot> FindPots(const rig::TableRig& table);

/// The balls that may be potted now.
Game::BallList Targets(const rig::TableRig& table);

} // namespace prover
