#pragma once

#include "table/GameMode.h"
#include "table/versus/CuePlayer.h"

#include <array>

namespace Game {

/// The state of one versus match.
struct CuePVPData {
    static constexpr int kDefaultTimeOwner = 30;

    /// A turn lasts `_timeOwner` seconds, and the first shooter has ball in hand.
    explicit CuePVPData(int _timeOwner = kDefaultTimeOwner) : timeOwner(_timeOwner) {}

    int CurrentID() const { return current_ID; }
    void SetCurrentID(int value) { current_ID = value; }
    Vec3 MainBallLastPos() const { return mainBallLastPos; }
    void SetMainBallLastPos(Vec3 value) { mainBallLastPos = value; }
    int TimeOwner() const { return timeOwner; }
    void SetTimeOwner(int value) { timeOwner = value; }
    float CountTimeOwner() const { return countTimeOwner; }
    void SetCountTimeOwner(float value) { countTimeOwner = value; }
    int CountTimeSecond() const { return countTimeSecond; }
    void SetCountTimeSecond(int value) { countTimeSecond = value; }
    bool IsFoul() const { return isFoul; }
    void SetIsFoul(bool value) { isFoul = value; }
    int BallHitWallCount() const { return ballHitWallCount; }
    void SetBallHitWallCount(int value) { ballHitWallCount = value; }
    bool IsballHitBall() const { return isballHitBall; }
    void SetIsballHitBall(bool value) { isballHitBall = value; }
    bool EnsureBallGroup() const { return ensureBallGroup; }
    void SetEnsureBallGroup(bool value) { ensureBallGroup = value; }
    bool MoveBall() const { return moveBall; }
    void SetMoveBall(bool value) { moveBall = value; }
    bool TouchMainBall() const { return touchMainBall; }
    void SetTouchMainBall(bool value) { touchMainBall = value; }
    const std::shared_ptr<CuePlayer>& CurrentPlayer() const { return currentPlayer; }
    void SetCurrentPlayer(std::shared_ptr<CuePlayer> value) { currentPlayer = std::move(value); }
    const CuePlayerDict& CuePlayers() const { return cuePlayers; }
    void SetCuePlayers(CuePlayerDict value) { cuePlayers = std::move(value); }
    const std::array<bool, kLastBallId + 1>& BallHitWall() const { return ballHitWall; }
    void SetBallHitWall(const std::array<bool, kLastBallId + 1>& value) { ballHitWall = value; }
    GameMode Mode() const { return mode; }
    void SetMode(GameMode value) { mode = value; }
    const std::string& Tip() const { return tip; }
    void SetTip(std::string value) { tip = std::move(value); }
    bool IsTimeOut() const { return isTimeOut; }
    void SetIsTimeOut(bool value) { isTimeOut = value; }

    GameMode mode = GameMode::PlayWithAI;
    CuePlayerDict cuePlayers;
    int current_ID = -1; ///< The shooter.
    std::shared_ptr<CuePlayer> currentPlayer;
    bool ensureBallGroup = false; ///< The groups are assigned.

    int timeOwner = kDefaultTimeOwner; ///< Seconds a turn.
    float countTimeOwner = 0;          ///< How much of the running second has passed.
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
    void OnCreated() override {}
    void InitData(const CuePVPData& data) { pvpdata = &data; }

    const CuePVPData* pvpdata = nullptr;
};

} // namespace Game
