#pragma once

#include "data/LevelInfo.h"
#include "data/tables/LevelSetInfo.h"
#include "table/balls/BallController.h"
#include "table/versus/CuePlayer.h"

#include <map>
#include <memory>

namespace Game {

/// What every record of a versus match carries: both players as they were at that moment.
/// In single play there are no players.
struct PVPBase {
    void SetPVPBase(CuePlayerDict players, int current) {
        Players = std::move(players);
        currentID = current;
    }

    /// The player whose turn it is, or null.
    const CuePlayer* CurrentPlayer() const {
        const auto found = Players.find(currentID);
        return found != Players.end() ? found->second.get() : nullptr;
    }
    int CurrentID() const { return currentID; }

    CuePlayerDict Players;
    int currentID = 0;
};

struct GameRoundInfo : PVPBase {
    int CueNumber = 0; ///< Misses left.
    int Round = 0;     ///< From 1.
};

struct BallInHoleInfo : PVPBase {
    SharedBallList ballControllers;
    int BallId = 0;
    int HoleId = 0;
    int Round = 0;
    int Score = 0;     ///< The total, this ball included.
    int Cur_Score = 0; ///< The points of this ball.
    int Start = 0;     ///< Stars, from 0 to 3.
    Vec3 holleWorldPos{0};
    const LevelSetInfoDetail* levelSetInfoDetail = nullptr;
};

/// A versus match fills in only the level and the players, one of whom has won.
struct LevelEndInfo : PVPBase {
    int Cur_Score = 0; ///< The end bonus.
    int Left_Cue = 0;
    int Left_Time = 0;
    SharedBallList ballControllers;
    int Start = 0; ///< Stars, from 0 to 3.
    int Score = 0; ///< The end bonus included.
    bool isWin = false;
    int LevelId = 0;
    const LevelSetInfoDetail* levelSetInfoDetail = nullptr;
};

struct GameRuntimeInfo {
    SharedBallList bc;
    Ref<SceneObject> CueTransform; ///< The cue's pivot; it looks along the aim.
};

struct GameProgressInfo {
    std::vector<BallInfo> balls;
    int LevelId = 0;
    int CueRound = 0;
    int Cuetime = 0;
    int CueNumber = 0;
    int CueScore = 0;
};

enum class GameTipType { CueTime = 0, CueNumber = 1 };

} // namespace Game
