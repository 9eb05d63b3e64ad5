/*
 * Judges a finished shot by the rules of eight-ball and settles who plays next. `OnRoundMoment`
 * books the fallen balls with the shooter, judges the shot as a break or as an ordinary one, shows
 * the tips, and then either reports the end or starts the next round. The checks read what the
 * round left in `pvpData` and in the table's data, and some of them add tips or assign groups as
 * they go. `ChangeOwner` changes whom `Shooter()` returns, so the order of the steps matters.
 */
#include "table/versus/CueControlPVP.h"

#include "table/GameResponse.h"

namespace Game {
namespace {

/// A break is legal when this many different balls reach a cushion.
constexpr int kBreakCushionBalls = 4;

constexpr int kWordCueBallFell = 41;
constexpr int kWordWrongBallFirst = 42;
constexpr int kWordTurnPasses = 89;
constexpr int kWordTakesStripes = 90;
constexpr int kWordTakesSolids = 91;
constexpr int kWordWeakBreak = 92;
constexpr int kWordBlackOnBreak = 93;
constexpr int kWordNoBallTouched = 94;
constexpr int kWordNoCushion = 95;

} // namespace

bool CueControlPVP::IsTargetBall(int ballid) const {
    return Shooter().IsTargetBall(ballid);
}

void CueControlPVP::OnRoundMoment() {
    CueControllerData& data = Data();
    ResetTime();
    StopAI();
    pvpData.isFoul = false;

    // Copies, since a black on the break wipes the round's records.
    const BallList solidSide = data.BallInHolleRecords[data.roundNumber];
    const BallList stripeSide = data.OtherBallInHolleRecords[data.roundNumber];
    // Booked before judging, since the turn may pass below and the balls would then go to the
    // wrong player.
    Shooter().CheckBallInHole(data.roundNumber, solidSide, stripeSide);
    if (data.isFirsTime) {
        JudgeBreak(solidSide, stripeSide);
    } else if (CheckFoul(solidSide, stripeSide)) {
        // Ball in hand goes to whoever shoots next. If the black fell too, `ChangeOwner` leaves
        // the turn alone, and `isFoul` makes `CheckGameEnd` give the game to the other player.
        pvpData.moveBall = true;
        pvpData.isFoul = true;
        ChangeOwner();
    } else if (CheckHitOwner(solidSide, stripeSide)) {
        ChangeOwner();
    }

    OnGameTip();
    // This also declares the winner, so it must run before the report.
    if (CheckGameEnd()) {
        ReportGameEnd();
    } else {
        OnNextRound();
    }
}

// A foul passes the turn with ball in hand; a fallen black or an empty result passes it without;
// otherwise the shooter stays and may get a group.
void CueControlPVP::JudgeBreak(const BallList& target_bcs, const BallList& notarget_bcs) {
    CueControllerData& data = Data();
    // Read now because the flag is cleared below. It decides at the end whether the next shot is a
    // break again.
    const bool isPlayedAgain = data.isBlackInHole;
    if (CheckOpenFoul()) {
        ChangeOwner();
        pvpData.moveBall = true;
    } else if (CheckOpenHitOwner(target_bcs, notarget_bcs)) {
        if (isPlayedAgain) {
            GoBackLastCueState(data.roundNumber, true);
            AddTip(Word(kWordBlackOnBreak));
            // With the balls restored, a flag left set would make `CheckGameEnd` end the match.
            data.isBlackInHole = false;
        }
        ChangeOwner();
    } else if (!pvpData.ensureBallGroup) {
        CheckBallGroup(target_bcs, notarget_bcs);
    }
    // Written last, since `ChangeOwner` reads `isFirsTime` to tell a break from a later shot.
    data.isFirsTime = isPlayedAgain;
}

bool CueControlPVP::CheckOpenFoul() {
    if (pvpData.isTimeOut) {
        return true;
    }
    // A black on the break is answered by playing the break again, so it outranks a fallen cue
    // ball and a weak break.
    if (Data().isBlackInHole) {
        return false;
    }
    const bool isWeak = pvpData.ballHitWallCount < kBreakCushionBalls;
    if (Data().isMainInHole) {
        AddTip(Word(kWordCueBallFell));
    }
    if (isWeak) {
        AddTip(Word(kWordWeakBreak));
    }
    return Data().isMainInHole || isWeak;
}

// True when the turn passes without a foul. A fallen cue ball was already caught by
// `CheckOpenFoul`, so anything in `notarget_bcs` here is a stripe.
bool CueControlPVP::CheckOpenHitOwner(const BallList& target_bcs, const BallList& notarget_bcs) const {
    return Data().isBlackInHole || (target_bcs.empty() && notarget_bcs.empty());
}

// The first fault found gives the only tip, and running out of time gives none here. The first
// ball hit is judged by the groups as they stood before this shot, because they are assigned only
// afterwards; on an open table, hitting the black first is a foul.
bool CueControlPVP::CheckFoul(const BallList& target_bcs, const BallList& notarget_bcs) {
    const CueControllerData& data = Data();
    if (pvpData.isTimeOut) {
        return true;
    }
    if (data.isMainInHole) {
        AddTip(Word(kWordCueBallFell));
    } else if (!pvpData.isballHitBall) {
        AddTip(Word(kWordNoBallTouched));
    } else if (!data.firstHitBall || !IsTargetBall(data.firstHitBall->id)) {
        AddTip(Word(kWordWrongBallFirst));
    } else if (CheckNoTargetInHoleAndNoTouchWall(target_bcs, notarget_bcs)) {
        AddTip(Word(kWordNoCushion));
    } else {
        return false;
    }
    return true;
}

bool CueControlPVP::CheckNoTargetInHoleAndNoTouchWall(const BallList& target_bcs,
                                                      const BallList& notarget_bcs) const {
    const CuePlayer& shooter = Shooter();
    // The black lies in the solids' list, so a player on stripes needs the separate test for it.
    // With groups assigned, a stripes player who sinks only a solid and sends no ball to a cushion
    // commits a foul; one cushion contact avoids it.
    const bool hasPotted = !(shooter.isSolidBall ? target_bcs : notarget_bcs).empty() ||
                           (shooter.blackIsTarget && Data().isBlackInHole);
    return pvpData.ensureBallGroup && !hasPotted && pvpData.ballHitWallCount == 0;
}

// True when the turn passes. With groups assigned, only a ball on the shooter's side keeps it. On
// an open table any pot does: sinking 3 and 11 together keeps the turn and leaves the groups open.
bool CueControlPVP::CheckHitOwner(const BallList& target_bcs, const BallList& notarget_bcs) {
    if (pvpData.ensureBallGroup) {
        return (Shooter().isSolidBall ? target_bcs : notarget_bcs).empty();
    }
    CheckBallGroup(target_bcs, notarget_bcs);
    return target_bcs.empty() && notarget_bcs.empty();
}

bool CueControlPVP::CheckBallGroup(const BallList& target_bcs, const BallList& notarget_bcs) {
    // The two `empty()` results are equal when nothing fell or when both kinds did, and neither
    // case settles a group.
    if (Data().isBlackInHole || target_bcs.empty() == notarget_bcs.empty()) {
        return false;
    }
    const auto assign = [this](CuePlayer& player, bool solids) {
        BallList group = Data().ballControllers;
        std::erase_if(group, [solids](const Ref<BallController>& ball) {
            // The black stays in both players' lists, as each has to sink it in the end.
            return !ball->isBlack && !(solids ? IsSolid(ball->id) : IsStripe(ball->id));
        });
        player.CheckBallGroup(std::move(group), solids);
        AddTip(player.Name1() + Word(solids ? kWordTakesSolids : kWordTakesStripes));
    };
    // The two arguments are opposites, so the players cannot get the same group: if only 3 fell,
    // the shooter takes the solids and the other player the stripes.
    assign(Shooter(), !target_bcs.empty());
    assign(OtherPlayer(), target_bcs.empty());
    pvpData.ensureBallGroup = true;
    return true;
}

void CueControlPVP::ChangeOwner() {
    // The black has ended the game, and it is the one who potted it that is judged.
    if (!Data().isFirsTime && Data().isBlackInHole) {
        return;
    }
    isChangeOwner = true;
    pvpData.current_ID = OtherPlayer().ID;
    pvpData.currentPlayer = pvpData.cuePlayers.at(pvpData.current_ID);
    // `Shooter()` is already the incoming player here. If the text is empty, the bare name is
    // shown.
    const std::string line = Word(kWordTurnPasses, Shooter().Name());
    AddTip(line.empty() ? Shooter().Name() : line);
}

void CueControlPVP::AddTip(const std::string& text) {
    if (!pvpData.tip.empty() && !text.empty()) {
        pvpData.tip += '\n';
    }
    pvpData.tip += text;
}

void CueControlPVP::OnGameTip() {
    if (!pvpData.tip.empty()) {
        // The exchange empties the tip as it is handed over, so the next round starts without old
        // lines.
        Facade().OnGameUITip(std::exchange(pvpData.tip, {}));
    }
}

bool CueControlPVP::CheckGameEnd() {
    if (!Data().isBlackInHole) {
        return false;
    }
    const CuePlayer& shooter = Shooter();
    // Sinking the black wins only without a foul, when it was already the target, and with none of
    // the shooter's own balls falling in the same shot. Otherwise the other player wins.
    const bool isClean = !pvpData.isFoul && shooter.blackIsTarget && !shooter.blackAndTargetBothInHole;
    DeclareWinner(isClean ? shooter : OtherPlayer());
    return true;
}

} // namespace Game
