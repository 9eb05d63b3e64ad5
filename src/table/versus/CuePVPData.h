#pragma once

#include "table/GameMode.h"
#include "table/versus/CuePlayer.h"

#include <array>

namespace Game {

/// The state of one versus match.
struct CuePVPData {
    GameMode mode = GameMode::PlayWithAI;
    CuePlayerDict cuePlayers;
    int current_ID = -1; ///< The shooter.
    std::shared_ptr<CuePlayer> currentPlayer;
    bool ensureBallGroup = false; ///< The groups are assigned.

    int timeOwner = 30;       ///< Seconds a turn.
    float countTimeOwner = 0; ///< How much of the running second has passed.
    int countTimeSecond = 0;
    bool isTimeOut = false;

    bool moveBall = true;       ///< The shooter has ball in hand.
    bool touchMainBall = false; ///< And is dragging it.
    Vec3 mainBallLastPos{0};    ///< Where a fallen cue ball comes back.

    bool isFoul = false;
    bool isballHitBall = false;
    std::array<bool, kLastBallId + 1> ballHitWall{}; ///< By id: it has touched a cushion in this round.
    int ballHitWallCount = 0;
    std::string tip; ///< Collected while a round is judged, and shown at once.
};

/// Holds a match's state where a debugger can find it.
class PVPDebug : public EngineComponent {
public:
    void InitData(const CuePVPData& data) { pvpdata = &data; }

    const CuePVPData* pvpdata = nullptr;
};

} // namespace Game
