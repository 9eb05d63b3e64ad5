#pragma once

#include "data/MaskedInt.h"

#include <map>
#include <vector>

namespace Game {

/// The limit, the star thresholds and the bonus pockets of one arcade level.
class LevelSetInfoDetail {
public:
    static constexpr int kShotLimited = 0;
    static constexpr int kTimeLimited = 1;

    int LevelID() const { return mLevelID.Value(); }
    int LevelStage() const { return mLevelStage.Value(); }
    int LevelType() const { return mLevelType.Value(); }       ///< `kShotLimited` or `kTimeLimited`.
    int LevelCueMax() const { return mLevelCueMax.Value(); }   ///< Misses allowed.
    int LevelTimeMax() const { return mLevelTimeMax.Value(); } ///< Seconds allowed.
    int LevelStar1Point() const { return mLevelStar1Point.Value(); }
    int LevelStar2Point() const { return mLevelStar2Point.Value(); }
    int LevelStar3Point() const { return mLevelStar3Point.Value(); }

    void SetLevelID(int value) { mLevelID = value; }
    void SetLevelStage(int value) { mLevelStage = value; }
    void SetLevelType(int value) { mLevelType = value; }
    void SetLevelCueMax(int value) { mLevelCueMax = value; }
    void SetLevelTimeMax(int value) { mLevelTimeMax = value; }
    void SetLevelStar1Point(int value) { mLevelStar1Point = value; }
    void SetLevelStar2Point(int value) { mLevelStar2Point = value; }
    void SetLevelStar3Point(int value) { mLevelStar3Point = value; }

    /// Element n is the pocket that scores double in round n + 1, or -1.
    std::vector<int> mLevelAddHole;
    std::vector<int> mLevelDeathHole;
    std::vector<int> mLevelFrozenHole;

private:
    MaskedInt mLevelID;
    MaskedInt mLevelStage;
    MaskedInt mLevelType;
    MaskedInt mLevelCueMax;
    MaskedInt mLevelTimeMax;
    MaskedInt mLevelStar1Point;
    MaskedInt mLevelStar2Point;
    MaskedInt mLevelStar3Point;
};

/// The settings of all arcade levels.
class LevelSetInfo {
public:
    static constexpr std::string_view kFile = "Data/Levelinfo.bytes";

    /// Does nothing the second time. Throws `AssetError` for a damaged table.
    void InitLevelSetInfo(const engine::Json& tree);

    /// Null if there is no such level. The row lasts for the run.
    const LevelSetInfoDetail* GetLevelSetInfoDetail(int id) const;

private:
    std::map<int, LevelSetInfoDetail> mLevelSetInfo;
};

} // namespace Game
