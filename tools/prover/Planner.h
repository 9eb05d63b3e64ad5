#pragma once

#include "rig/TableRig.h"

namespace prover {

struct Clear {
    std::vector<rig::Shot> shots;
    int score = 0;
};

/// The best clear that a beam search finds by trying shots on the real table and taking them back.
/// Nothing if it finds none within the level's limit.
std::optional<Clear> FindClear(rig::TableRig& table, const Game::LevelInfo& level);

} // namespace prover
