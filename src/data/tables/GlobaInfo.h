#pragma once

#include "engine/core/Json.h"

#include <map>

namespace Game {

class WordInfo;

/// Values that belong to no level. Their table also declares the languages.
class GlobaInfo {
public:
    static constexpr std::string_view kFile = "Data/Globaldata";

    static constexpr int kLessonCueAngle = 1; ///< Degrees.
    static constexpr int kSecondsPerTurn = 2;

    /// Loads the values, and the declared languages into `words`. Does nothing the second time. Throws
    /// `AssetError` for a damaged or missing table.
    void InitGlobalInfo(const engine::Json& tree, WordInfo& words);

    /// A missing value is logged.
    std::optional<std::string> GetGlobalMsgByID(int id) const;

private:
    std::map<int, std::string> mGameGlobal;
};

} // namespace Game
