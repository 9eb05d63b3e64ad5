#pragma once

#include "engine/core/Random.h"
#include "rig/TableRig.h"

namespace prover {

/// How a level went when its limit was ignored. Whether it would have passed follows from this.
struct Attempt {
    static constexpr int kSecondsPerShot = 7;
    static constexpr int kSecondsPerFoul = 10;

    int shots = 0;
    int fouls = 0;
    int points = 0; ///< Without the end bonus.

    /// The misses or seconds that it used up; it passes a limit that is above this.
    int Spent(bool timed) const { return timed ? shots * kSecondsPerShot + fouls * kSecondsPerFoul : fouls; }
};

/// A casual player: it takes the easiest pot, plans nothing, uses no spin, and its aim is off by half a
/// degree (one standard deviation).
class Bot {
public:
    explicit Bot(rig::TableRig& table) : m_Table(table) {}

    /// The same level and seed always go the same way.
    Attempt Play(int levelId, int seed);

private:
    rig::Shot Choose();
    float AimError();

    rig::TableRig& m_Table;
    engine::RandomSequence m_Random;
};

} // namespace prover
