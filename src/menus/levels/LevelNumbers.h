#pragma once

#include "data/DataMgr.h"

#include <algorithm>

namespace Game {

inline constexpr int kLevelsPerPage = 8;

/// A level's number, as the player sees it, is its id less this.
inline constexpr int kLevelIdBase = kFirstLevelId - 1;

/// The player's best result, or 0 for a level that has not been passed.
inline int StarsEarned(int levelId) {
    const std::vector<PlayerPassInfo>& passes = Player().PlayerPassInfos();
    const auto pass = std::ranges::find(passes, levelId, &PlayerPassInfo::PassLvID);
    return pass != passes.end() ? pass->PassLvStar : 0;
}

} // namespace Game
