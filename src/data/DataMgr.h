#pragma once

#include "data/player/PlayerInfo.h"
#include "data/tables/GlobaInfo.h"
#include "data/tables/LevelSetInfo.h"
#include "data/tables/WordInfo.h"
#include "framework/Singleton.h"

namespace Game {

/// Owns the player's record, the shipped tables and the layout being played, for the whole run.
class DataMgr : public LegacyComponentSingleton<DataMgr> {
public:
    /// Loads the tables and gives the record its first-run values. Throws `AssetError`, naming the file and
    /// the row, for a table that is missing or damaged.
    void InitGameData();

    PlayerInfo& GamePlayerInfo() { return mPlayerInfo; }
    LevelSetInfo& GameLevelSetInfo() { return mLevelSetInfo; }
    WordInfo& GameWordInfo() { return mGameWordInfo; }
    GlobaInfo& GameGlobalInfo() { return mGlobaInfo; }

    /// What the game scene sets up; nothing before the first game.
    const std::optional<LevelInfo>& GameLevelInfo() const { return mLevelInfo; }
    void SetGameLevelInfo(std::optional<LevelInfo> level) { mLevelInfo = std::move(level); }

private:
    std::optional<LevelInfo> mLevelInfo;
    PlayerInfo mPlayerInfo;
    LevelSetInfo mLevelSetInfo;
    WordInfo mGameWordInfo;
    GlobaInfo mGlobaInfo;
};

/// The player's record.
inline PlayerInfo& Player() {
    return DataMgr::Instance()->GamePlayerInfo();
}

} // namespace Game
