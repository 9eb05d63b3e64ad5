#include "data/DataMgr.h"

#include "data/DataMaster.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

Json LoadTable(std::string_view file, int scrambleFlag) {
    return DataMaster::resourcesLoad(std::string(file), scrambleFlag);
}

} // namespace

void DataMgr::InitGameData() {
    mLevelSetInfo.InitLevelSetInfo(LoadTable(LevelSetInfo::kFile, DataMaster::kScrambled));
    mGlobaInfo.InitGlobalInfo(LoadTable(GlobaInfo::kFile, DataMaster::kPlain), mGameWordInfo);
    mPlayerInfo.InitPlayerInfo(LoadTable(PlayerConfig::kFile, DataMaster::kScrambled));

    // An event takes the same object and method only once, however often the tables are loaded.
    DataMaster::Instance()->ReadDataComplete.Add(&mPlayerInfo, &PlayerInfo::onReceive);
    GameResponse::Instance()->OnGameEnd.Add(&mPlayerInfo, &PlayerInfo::onLevelComplete);
    GameResponse::Instance()->OnGameSaveProgress.Add(&mPlayerInfo, &PlayerInfo::onGameSaveProgress);
}

} // namespace Game
