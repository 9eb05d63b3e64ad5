#pragma once

#include "data/tables/LevelSetInfo.h"
#include "table/GameEvents.h"
#include "table/GameMode.h"

#include <string>
#include <vector>

namespace Game {

/// The level being played.
const LevelInfo& CurrentLevel();

/// Throws for a level without settings.
const LevelSetInfoDetail& SettingsOfLevel(int levelId);

inline bool IsTimeLimited(const LevelSetInfoDetail& settings) {
    return settings.LevelType() != LevelSetInfoDetail::kShotLimited;
}

/// As the player counts: "1" for the first level.
inline std::string LevelNumberText(int levelId) {
    return std::to_string(levelId - kFirstLevelId + 1);
}

/// In the order of the list; none for no list.
std::vector<int> BallIds(const SharedBallList& balls);
std::vector<int> BallIds(const LevelInfo& table);

/// True while the computer, or the online-style opponent, has the table.
bool IsOpponentsTurn(const GameRoundInfo& round);

/// How one side of a versus match is shown.
struct RoleLook {
    static RoleLook OfPlayer();
    static RoleLook OfOpponent(GameMode mode);

    std::string name;
    std::string portrait;
};

} // namespace Game
