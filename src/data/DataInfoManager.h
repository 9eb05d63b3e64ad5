#pragma once

#include "data/LevelInfo.h"
#include "framework/Singleton.h"

#include <map>

namespace Game {

/// The shipped layouts: the arcade levels and the versus tables.
class DataInfoManager : public Singleton<DataInfoManager> {
public:
    void OnInit() override { LoadData(); }

    /// A layout file that is missing or damaged ends the run with a message that names the row.
    void LoadData();
    bool IsDone() const { return m_IsDone; }

    /// A copy of the layout, or nothing for an unknown id. Filled for play, it has the round, the limits and
    /// the score that the level starts with.
    std::optional<LevelInfo> GetLevelData(int levelId, bool fillAllDataInRunTimeForPlay) const;

    /// These three know the arcade levels only, in the order of the file.
    const std::vector<int>& GetAllLevelIds() const { return m_ArcadeIds; }
    int GetLevelCount() const { return static_cast<int>(m_ArcadeIds.size()); }
    bool IsLevelExist(int levelId) const;

private:
    void ParseData(const Json& layouts);

    std::map<int, LevelInfo> m_AllLevelDic;
    std::vector<int> m_ArcadeIds;
    bool m_IsDone = false;
};

} // namespace Game
