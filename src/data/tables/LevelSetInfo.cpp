/*
 * Loads the arcade levels' settings from a JSON table into a map by level id and looks them up
 * there. Each row is turned into a complete detail first and then added, so a duplicate id or an
 * unreadable field ends the load with an error naming the row.
 */
#include "data/tables/LevelSetInfo.h"

#include "data/tables/TableRows.h"
#include "engine/core/Log.h"
#include "framework/messages/EventMsgHelper.h"

namespace Game {
namespace {

using engine::Json;
using JsonFields::Number;
using JsonFields::Numbers;

LevelSetInfoDetail ReadDetail(const Json& row) {
    LevelSetInfoDetail detail;
    detail.SetLevelID(Number<int>(row, "c_id"));
    detail.SetLevelStage(Number<int>(row, "c_stage_id"));
    detail.SetLevelType(Number<int>(row, "c_levelType"));
    detail.SetLevelCueMax(Number<int>(row, "c_turn"));
    detail.SetLevelTimeMax(Number<int>(row, "c_time"));
    detail.SetLevelStar1Point(Number<int>(row, "c_star1"));
    detail.SetLevelStar2Point(Number<int>(row, "c_star2"));
    detail.SetLevelStar3Point(Number<int>(row, "c_star3"));
    detail.mLevelAddHole = Numbers<int>(row, "c_pocketDouble");
    detail.mLevelDeathHole = Numbers<int>(row, "c_pocketDead");
    detail.mLevelFrozenHole = Numbers<int>(row, "c_pocketIce");
    return detail;
}

} // namespace

void LevelSetInfo::InitLevelSetInfo(const Json& tree) {
    if (!mLevelSetInfo.empty()) {
        return;
    }
    // These checks only log. A missing table still reaches `ForEachRow`, which throws because null
    // is no array.
    if (!tree.Has("Levelinfo")) {
        engine::Log::Info("levelinfo file is destroyed");
    }
    if (tree["Levelinfo"].IsNull()) {
        engine::Log::Info("data file is destoryed!");
    } else {
        EventMsgHelper::SendEvent_SetEnterUIDescription("Initialize the level configuration files");
    }
    ForEachRow(tree["Levelinfo"], kFile, [this](const Json& row) {
        const LevelSetInfoDetail detail = ReadDetail(row);
        AddRow(mLevelSetInfo, detail.LevelID(), detail);
    });
}

const LevelSetInfoDetail* LevelSetInfo::GetLevelSetInfoDetail(int id) const {
    const auto found = mLevelSetInfo.find(id);
    // Points into the map, whose elements do not move when others are added.
    return found != mLevelSetInfo.end() ? &found->second : nullptr;
}

} // namespace Game
