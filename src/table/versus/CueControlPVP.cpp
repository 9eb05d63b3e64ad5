/*
 * Runs a match between two seated players, of whom the second may be played by the computer. Init
 * makes fresh match data, a seating method fills it, and OnStartRound then resets the table for
 * each turn and starts the computer's routine if it is to shoot. During a turn, OnFrame keeps the
 * clock and the ball callbacks note what was hit. Copies of the players go to the facade with each
 * report, and the match ends through DeclareWinner and ReportGameEnd.
 */
#include "table/versus/CueControlPVP.h"

#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "engine/core/Random.h"
#include "table/GameResponse.h"
#include "table/opponent/CueAI.h"

#include <cstdlib>

namespace Game {
namespace {

constexpr std::string_view kComputerTurn = "StartAI";
constexpr int kVersusLevelId = 90001;
/// No two racks are quite alike: each ball lies up to this much further down the table.
constexpr float kRackSpread = 0.08F;

constexpr int kWordPlayer = 75;
constexpr int kWordSecondPlayer = 76;
constexpr int kWordComputer = 77;
constexpr int kWordTimeOut = 96;

} // namespace

void CueControlPVP::OnCreated() {
    ShowCueTouchUI(false);
}

void CueControlPVP::Init(CueControllerData& data) {
    CueController::Init(data);
    const std::string limit =
        DataMgr::Instance()->GameGlobalInfo().GetGlobalMsgByID(GlobaInfo::kSecondsPerTurn).value_or("");
    // This replaces the match data whole, so players must be seated after Init. A missing or
    // non-numeric limit is read as 0.
    pvpData = CuePVPData(std::atoi(limit.c_str()));
    data.CountcuePlayTime = true;
}

void CueControlPVP::InitBall(const LevelInfo& levelInfo) {
    // The balls are shifted in a copy, so the level's own layout stays as it was.
    LevelInfo spread = levelInfo;
    for (BallInfo& ball : spread.balls) {
        ball.posX += Random::Range(0.0F, kRackSpread);
    }
    CueController::InitBall(spread);
}

void CueControlPVP::InitWithAIPlayer() {
    SeatPlayers(GameMode::PlayWithAI, Word(kWordPlayer), Word(kWordComputer), 1);
}

void CueControlPVP::InitWithPlayer() {
    SeatPlayers(GameMode::PlayWithPlayer, PlayerPropertyHelper::PlayerName(), Word(kWordSecondPlayer), 1);
}

void CueControlPVP::InitWithNetPlayer() {
    SeatPlayers(GameMode::PlayWithNetPlayer, PlayerPropertyHelper::PlayerName(),
                GamePlayData::Get().player2_Name, Random::Value() > 0.5F ? 1 : 2);
}

// Player 1 is the local one. Player 2 is played by CueAI in each mode but PlayWithPlayer, the net
// mode included.
void CueControlPVP::SeatPlayers(GameMode mode, std::string firstName, std::string secondName, int breaker) {
    pvpData.mode = mode;
    pvpData.cuePlayers[1] = std::make_shared<CuePlayer>(1, this, true, std::move(firstName));
    pvpData.cuePlayers[2] = std::make_shared<CuePlayer>(2, this, false, std::move(secondName));
    pvpData.cuePlayers[2]->OpenAI(mode != GameMode::PlayWithPlayer);
    // The number and the pointer must name the same player, as OtherPlayer goes by the number and
    // IsOwnDesk checks the pointer.
    pvpData.current_ID = breaker;
    pvpData.currentPlayer = pvpData.cuePlayers[breaker];
}

CuePlayer& CueControlPVP::OtherPlayer() const {
    return *pvpData.cuePlayers.at(pvpData.current_ID == 1 ? 2 : 1);
}

bool CueControlPVP::IsOwnDesk() const {
    return pvpData.mode == GameMode::PlayWithPlayer || (pvpData.currentPlayer && Shooter().isLocalPlayer);
}

void CueControlPVP::SetPVPBase(PVPBase& pvpbase) const {
    CuePlayerDict players;
    for (const auto& [id, player] : pvpData.cuePlayers) {
        // Receivers get clones, so they hold no pointer to the players of the running match.
        players[id] = player->Clone();
    }
    pvpbase.SetPVPBase(std::move(players), pvpData.current_ID);
}

void CueControlPVP::OnStartRound(int round) {
    CueControllerData& data = Data();
    // Tweens left from the last turn end first, or they could go on moving the cue and ball during
    // the reset.
    CueAI::StopAllAction();
    Random::Seed(static_cast<std::uint64_t>(round) + static_cast<std::uint64_t>(Time::Now()));
    // The exchange comes first in the condition, so the flag is cleared even when the computer is
    // next and no sound is played.
    if (std::exchange(isChangeOwner, false) && !Shooter().openAI) {
        PlaySound(data.OnTurn);
    }
    Facade().OnTimeUpdate(pvpData.timeOwner, 0);
    Shooter().CheckBlackIsTarget();

    // The last turn may have run out in the middle of anything: a drag, a placement, a planned bank shot.
    if (data.isMainInHole) {
        ResetMainBall();
    }
    if (pvpData.touchMainBall) {
        LetGoOfMainBall();
    }
    FreeMainBall();
    HideMoveBallEff();
    ClearBallEff();
    data.isHavReboundTarget = false;
    data.cueDisplacement = 0;
    data.cueBallPivotX = 0;
    data.cueBallPivotY = 0;

    // Taken after a pocketed ball is put back and a dragged one let go, so it is the place from
    // which this round starts.
    pvpData.mainBallLastPos = data.ballController->Position();
    ShowHandEff(pvpData.moveBall);
    pvpData.isTimeOut = false;
    pvpData.isballHitBall = false;
    ResetBallHitWallDict();
    data.inRoundFirstTouch = false;
    data.inRoundFirstTouchWall = false;
    data.isMainInHole = false;
    data.CountcuePlayTime = true;

    ShowCue(true);
    if (!data.isFirsTime) {
        ControleCueLookAtMinBall();
    }
    RedrawAim();

    GameRoundInfo info = RoundInfo(data.cueNumber);
    SetPVPBase(info);
    Facade().OnStartRound(info);
    // The computer starts after the reset and the report, so that it plans from the new round's
    // state.
    if (Shooter().openAI) {
        StepAI();
    }
    ShowCueTouchUI(!Shooter().openAI);
}

void CueControlPVP::StepAI() {
    // The routine runs under a name, by which StopAI can stop it.
    StartRoutine(StartAI(), kComputerTurn);
}

Routine CueControlPVP::StartAI() {
    return Shooter().StepAI();
}

void CueControlPVP::StopAI() {
    StopRoutine(kComputerTurn);
}

void CueControlPVP::OnFrame() {
    if (!Data().CountcuePlayTime) {
        return;
    }
    pvpData.countTimeOwner += Time::Delta();
    // The test is strict: with a limit of 30, second 30 shows 0 left and the turn runs out once 31
    // have been counted.
    if (pvpData.countTimeSecond > pvpData.timeOwner) {
        pvpData.isTimeOut = true;
        // Stopping the count here makes the time-out fire once; OnStartRound turns it on again.
        Data().CountcuePlayTime = false;
        Facade().OnTimeUpdate(0, pvpData.timeOwner);
        AddTip(Word(kWordTimeOut));
        OnRoundMoment();
    } else if (pvpData.countTimeOwner > 1) {
        // The remainder is kept, so 1.02 leaves 0.02 and no time is lost. At most one second is
        // counted per frame, and a long frame is caught up in the next ones.
        pvpData.countTimeOwner -= 1;
        ++pvpData.countTimeSecond;
        Facade().OnTimeUpdate(pvpData.timeOwner - pvpData.countTimeSecond, pvpData.countTimeSecond);
    }
}

void CueControlPVP::ResetTime() {
    pvpData.countTimeOwner = 0;
    pvpData.countTimeSecond = 0;
}

void CueControlPVP::OnShotCue() {
    CueController::OnShotCue();
    pvpData.moveBall = false;
    HideMoveBallEff();
    ShowHandEff(false);
}

void CueControlPVP::ResetBallHitWallDict() {
    pvpData.ballHitWall.fill(false);
    pvpData.ballHitWallCount = 0;
}

void CueControlPVP::OnBallHitEnter(BallController& ball, const Ref<BallController>& collisionBall,
                                   std::string_view layerName) {
    if (layerName == kWallLayer) {
        // The exchange returns the old mark, so a ball that meets the cushions twice in a round
        // adds 1 to the count, not 2.
        if (!std::exchange(pvpData.ballHitWall.at(static_cast<std::size_t>(ball.id)), true)) {
            ++pvpData.ballHitWallCount;
        }
    } else if (layerName == kBallLayer && ball.isMain) {
        pvpData.isballHitBall = true;
        // The first ball the cue ball touches is kept; later contacts leave it alone.
        if (!Data().firstHitBall) {
            Data().firstHitBall = collisionBall;
        }
    }
}

void CueControlPVP::BallInHoleCallBack(BallController& ballController, HolleController& hc) {
    BallInHoleInfo info = RecordPocketed(ballController, hc);
    SetPVPBase(info);
    Facade().OnBallInHole(info);
}

void CueControlPVP::OnNextRound() {
    CueControllerData& data = Data();
    // A negative cueNumber is reported as 0.
    GameRoundInfo info = RoundInfo(std::max(data.cueNumber, 0));
    SetPVPBase(info);
    Facade().OnGameRound(info);
    // The number goes up before saving, so after round 4 the table is saved as 5 and round 5
    // starts with the same number.
    SaveRound(++data.roundNumber);
    OnStartRound(data.roundNumber);
}

void CueControlPVP::GoBackLastCueState(int round, bool /*isFoul*/) {
    RestoreBalls(round);
}

void CueControlPVP::DeclareWinner(const CuePlayer& winner) {
    for (const auto& [id, player] : pvpData.cuePlayers) {
        player->isWin = id == winner.ID;
    }
    CueControllerData& data = Data();
    data.isEnd = true;
    // Told from player 1's side, whoever is shooting.
    data.isWin = winner.ID == 1;
    data.CountcuePlayTime = false;
    pvpData.moveBall = false;
    // This ends the computer's routine but not its tweens, which ForceGameEnd stops separately.
    StopAI();
}

void CueControlPVP::ReportGameEnd() const {
    LevelEndInfo info;
    info.levelSetInfoDetail = Data().levelSetInfo;
    // A match without level details is reported under the fixed versus id.
    info.LevelId = info.levelSetInfoDetail != nullptr ? info.levelSetInfoDetail->LevelID() : kVersusLevelId;
    SetPVPBase(info);
    Facade().OnGameEnd(info);
}

void CueControlPVP::ForceGameEnd(bool isWin) {
    // A match already decided keeps its result and is not reported twice.
    if (Data().isEnd) {
        return;
    }
    Data().isBlackInHole = true;
    // Set before ReportGameEnd clones the players, so that the report carries it.
    pvpData.cuePlayers.at(1)->blackIsTarget = isWin;
    DeclareWinner(*pvpData.cuePlayers.at(isWin ? 1 : 2));
    CueAI::StopAllAction();
    HideMoveBallEff();
    ShowHandEff(false);
    PutCueAway();
    ReportGameEnd();
    // Comes last, once the table is tidied and the result reported.
    sceneObject()->SetActive(false);
}

} // namespace Game
