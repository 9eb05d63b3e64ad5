#pragma once

#include "engine/core/Json.h"
#include "table/BallType.h"

#include <vector>

namespace Game {

/// Arcade levels are numbered from here; layouts from `kFirstVersusLayoutId` up are versus tables.
constexpr int kFirstLevelId = 10001;
constexpr int kFirstVersusLayoutId = 90000;

/// One ball, at rest in the table's own frame.
struct BallInfo {
    int ballType = BallType::white;
    int ballId = 0; ///< 0 is the cue ball and 8 the black.
    float posX = 0;
    float posZ = 0;

    BallInfo Clone() const { return *this; }
    bool operator==(const BallInfo&) const = default;
};

/// The state of a table: a level's layout, the snapshot of a round, or the level to continue.
struct LevelInfo {
    int id = 0; ///< -1 in the snapshot of a table without settings.
    std::vector<BallInfo> balls;
    int CueRound = 0;  ///< 1 at the start of a level.
    int Cuetime = 0;   ///< Seconds left.
    int CueNumber = 0; ///< Misses left.
    int CueScore = 0;

    LevelInfo Clone() const { return *this; }
    bool operator==(const LevelInfo&) const = default;

    /// True if a table can be set up from it: the cue ball, the black, no ball twice, and all on the table.
    bool IsPlayable() const;

    engine::Json ToJson() const;

    /// A missing member keeps its default; one of the wrong kind throws `JsonError`.
    static LevelInfo FromJson(const engine::Json& json);
};

} // namespace Game
