#pragma once

#include "data/LevelInfo.h"

#include <cstdint>
#include <string>

namespace Game {

/// The best result of a passed level.
struct PlayerPassInfo {
    int PassLvID = 0;
    int PassLvStar = 0; ///< 1 to 3.

    bool operator==(const PlayerPassInfo&) const = default;
};

/// What the save file holds: a JSON object with these members under these names.
struct PlayerSave {
    engine::Json ToJson() const;

    /// A missing member keeps its default. Throws `JsonError` for one of the wrong kind, and for a value that
    /// is no player's record at all.
    static PlayerSave FromJson(const engine::Json& json);

    std::string GV = "-1";                 ///< The version of the game that wrote it.
    std::string mPlayerHealth;             ///< The coins, masked.
    std::string mPlayerEnergy;             ///< Masked.
    std::int64_t mPlayerOffLineTime = 0;   ///< When it was written, in local ticks.
    std::int64_t mPlayerOffRemainTime = 0; ///< Seconds until the next point of energy.
    std::string mPlayerPassLvMax = "0";
    std::vector<PlayerPassInfo> mPlayerPassInfoSave;
    LevelInfo mPlayerSaveLevelInfo; ///< The level to continue, if `IsExistContinueLv`.
    int mGameLanguage = -1;
    bool IsExistContinueLv = false;
    int PlayerRCT = 0;                   ///< Free-coin videos watched today.
    std::int64_t PlayerOffRemainRCT = 0; ///< Seconds left of their cool-down.
    std::string PlayerLogicCountSum;     ///< The named counters, as the text of a JSON object.
    std::string PlayerHeadID;            ///< The portrait, "1" to "16".
    std::string mPlayerName;
    int PlayerWinCount = 0; ///< This and the rest count online-style matches.
    int PlayerLoseCount = 0;
    int PlayerWinConsecutiveCount = 0;
    int PlayerLoseConsecutiveCount = 0;
    int PlayerLastGameRecord = 0; ///< 1 a win, 2 a loss, else none.
};

} // namespace Game
