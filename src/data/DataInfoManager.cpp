/*
 * Reads the layout file into a map by id and hands out copies of its rows, so a caller may change
 * a level in play without touching the stored one. Ids below kFirstVersusLayoutId are also listed,
 * in file order, as the arcade levels.
 */
#include "data/DataInfoManager.h"

#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/tables/TableRows.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"

namespace Game {
namespace {

constexpr const char* kLayoutFile = "Data/level.json";

} // namespace

void DataInfoManager::LoadData() {
    // Both are emptied first, since a second load would otherwise append every arcade id again.
    m_AllLevelDic.clear();
    m_ArcadeIds.clear();
    try {
        ParseData(DataMaster::resourcesLoad(kLayoutFile, DataMaster::kPlain));
    } catch (const AssetError& error) {
        World::Fail(error.what());
    }
    // Set after a failure as well: it tells that loading has ended, not that it succeeded.
    m_IsDone = true;
}

void DataInfoManager::ParseData(const Json& layouts) {
    ForEachRow(layouts, kLayoutFile, [this](const Json& row) {
        const LevelInfo level = LevelInfo::FromJson(row);
        if (!level.IsPlayable()) {
            JsonFields::Refuse("a ball");
        }
        AddRow(m_AllLevelDic, level.id, level);
        if (level.id < kFirstVersusLayoutId) {
            m_ArcadeIds.push_back(level.id);
        }
    });
}

std::optional<LevelInfo> DataInfoManager::GetLevelData(int levelId, bool fillAllDataInRunTimeForPlay) const {
    const auto found = m_AllLevelDic.find(levelId);
    if (found == m_AllLevelDic.end()) {
        return std::nullopt;
    }
    LevelInfo level = found->second.Clone();
    const Ref<DataMgr> data = fillAllDataInRunTimeForPlay ? DataMgr::Instance() : nullptr;
    // With no filling asked for, no DataMgr or no settings for this id, the copy goes out as the
    // file gave it.
    if (const auto* settings = data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) : nullptr) {
        level.CueRound = 1;
        level.Cuetime = settings->LevelTimeMax();
        level.CueNumber = settings->LevelCueMax();
        level.CueScore = 0;
    }
    return level;
}

bool DataInfoManager::IsLevelExist(int levelId) const {
    return levelId < kFirstVersusLayoutId && m_AllLevelDic.contains(levelId);
}

} // namespace Game
