#pragma once

#include "table/balls/BallController.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Game {

class CueAI;
class CueControlPVP;
class CuePlayer;

/// The two players, under their ids 1 and 2.
using CuePlayerDict = std::map<int, std::shared_ptr<CuePlayer>>;
/// By round: the ids of the balls that fell.
using PlayerBallInHoleRecord = std::map<int, std::vector<int>>;

/// One player of a versus match. Player 1 holds the device.
class CuePlayer {
public:
    CuePlayer(int id, const Ref<CueControlPVP>& cueController, bool isLocal, std::string name);
    ~CuePlayer();

    /// The flags and names as they are now; the group and the pocket record stay shared.
    std::shared_ptr<CuePlayer> Clone() const;

    /// How tips and group messages call this player: player 1 is "you". The setters change the name that
    /// player 2 goes by, so player 1 keeps showing as "you".
    const std::string& Name() const { return ID == 1 ? localNameStr : name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Name1() const { return ID == 1 ? localNameStr1 : name1; }
    void SetName1(std::string value) { name1 = std::move(value); }

    bool IsLocalPlayer() const { return isLocalPlayer; }
    void SetIsLocalPlayer(bool value) { isLocalPlayer = value; }
    const std::shared_ptr<BallList>& TargetBalls() const { return targetsBalls; }
    void SetTargetBalls(std::shared_ptr<BallList> value) { targetsBalls = std::move(value); }
    bool IsSolidBall() const { return isSolidBall; }
    void SetIsSolidBall(bool value) { isSolidBall = value; }
    bool BlackIsTarget() const { return blackIsTarget; }
    void SetBlackIsTarget(bool value) { blackIsTarget = value; }
    bool BlackAndTargetBothInhole() const { return blackAndTargetBothInHole; }
    void SetBlackAndTargetBothInhole(bool value) { blackAndTargetBothInHole = value; }
    bool IsWin() const { return isWin; }
    void SetIsWin(bool value) { isWin = value; }
    const std::shared_ptr<PlayerBallInHoleRecord>& BallInHoleRecord() const { return ballInHoleRecord; }
    void SetBallInHoleRecord(std::shared_ptr<PlayerBallInHoleRecord> value) {
        ballInHoleRecord = std::move(value);
    }
    bool IsAIOpen() const { return openAI; }
    void SetIsAIOpen(bool value) { openAI = value; }
    void OpenAI(bool open) { openAI = open; }
    bool DebugAI() const { return debugAI; }
    void SetDebugAI(bool value) { debugAI = value; }
    bool DebugNext() const { return debugNext; }
    void SetDebugNext(bool value) { debugNext = value; }

    bool IsTargetBall(int ballid) const;
    /// A target that is still on the table.
    bool IsValidBall(const BallController& bc) const { return IsTargetBall(bc.id) && !bc.ballIsOut; }

    /// The ids of the group's balls still on the table, the black included, rising. Nothing while the groups
    /// are open.
    std::optional<std::vector<int>> GetLeftTargets() const;
    int GetLeftTargetCount() const;

    void CheckBallGroup(BallList targets, bool isSolid);
    void CheckBlackIsTarget();
    /// Books a judged round: the solids and black that fell, and the stripes and cue ball.
    void CheckBallInHole(int round, const BallList& target_bcs, const BallList& notarget_bcs);
    void CheckInHoleRecord(int round, const BallList& target_bcs, const BallList& notarget_bcs);
    void UpdateBallGroup();
    void setTargetBall(const BallController* ball) { targetBallID = ball != nullptr ? ball->id : -1; }

    /// The computer's turn, at the table's strength.
    Routine StepAI();

    int ID = -1;
    int targetBallID = -1; ///< The ball that the computer picked last.
    bool isLocalPlayer = false;
    std::string name;
    std::string name1;
    std::string localNameStr;
    std::string localNameStr1;
    std::shared_ptr<BallList> targetsBalls; ///< The group and the black, fallen or not; null at first.
    bool isSolidBall = false;
    bool blackIsTarget = false;
    bool blackAndTargetBothInHole = false;
    bool isWin = false;
    bool openAI = false;
    bool debugAI = false; ///< Switches for looking into the opponent; nothing reads them.
    bool debugNext = false;
    bool 查看目标球到袋口集合 = false;   ///< The target balls' ways to the pockets.
    bool 查看白球到碰撞球的路线 = false; ///< The cue ball's way to the ball it meets.
    bool 查看阻挡方案的路线 = false;     ///< The ways of a blocking plan.
    std::shared_ptr<PlayerBallInHoleRecord> ballInHoleRecord = std::make_shared<PlayerBallInHoleRecord>();
    std::unique_ptr<CueAI> cueAI;

private:
    bool IsOfGroup(int ballId) const { return isSolidBall ? IsSolid(ballId) : IsStripe(ballId); }
    bool HoldsOwnBall(const BallList& balls) const;

    Ref<CueControlPVP> cueController;
};

} // namespace Game
