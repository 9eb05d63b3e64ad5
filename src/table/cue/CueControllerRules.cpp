/*
 * Runs the rules of a game from round to round: bonuses, scoring, fouls, penalties, the clock and
 * the end. OnStartRound prepares a round, BallInHoleCallBack records and scores what falls, and
 * OnRoundMoment judges the round once the balls rest, leading either to FinishGame or through
 * OnNextRound back to OnStartRound. The potted balls are kept per round number in Data(), and
 * combos, sequences and fouls are all worked out from those records. On a time level CheckGameEnd
 * also advances the clock.
 */
#include "table/cue/CueController.h"

#include "table/GameResponse.h"
#include "table/cue/CueFSMController.h"

namespace Game {
namespace {

constexpr int kNoPocket = -1;

constexpr int kBallPoints = 100;
constexpr int kPointsPerMissLeft = 1000;
constexpr int kPointsPerSecondLeft = 50;
constexpr int kFoulMisses = 1;
constexpr int kFoulSeconds = 10;

constexpr int kWordSecondsTaken = 17;
constexpr int kWordMissesTaken = 18;
constexpr int kWordCueBallFell = 41;
constexpr int kWordBlackTooEarly = 43;
constexpr int kWordNothingPotted = 44;

} // namespace

bool CueController::IsShotLevel() const {
    return Data().levelSetInfo != nullptr &&
           Data().levelSetInfo->LevelType() == LevelSetInfoDetail::kShotLimited;
}

bool CueController::IsTimeLevel() const {
    return Data().levelSetInfo != nullptr &&
           Data().levelSetInfo->LevelType() == LevelSetInfoDetail::kTimeLimited;
}

// The black counts only while blackIsTarget is set, so the same ball can be a warning in one round
// and a scoring ball in another.
bool CueController::IsTargetBall(int ballid) const {
    return IsSolid(ballid) || (ballid == kBlackBallId && Data().blackIsTarget);
}

// Looks at the balls still listed in ballControllers, so the answer depends on potted balls having
// left that list. An empty list gives true.
bool CueController::IsAllPureBallInHole() const {
    return std::ranges::none_of(Data().ballControllers, [](const auto& ball) { return IsSolid(ball->id); });
}

GameRoundInfo CueController::RoundInfo(int cueNumber) const {
    GameRoundInfo info;
    info.CueNumber = cueNumber;
    info.Round = Data().roundNumber;
    return info;
}

void CueController::OnStartRound(int /*round*/) {
    CueControllerData& data = Data();
    data.inRoundFirstTouch = false;
    data.inRoundFirstTouchWall = false;
    data.isMainInHole = false;
    ControleCueLookAtMinBall();
    Facade().OnStartRound(RoundInfo(data.cueNumber));

    // Worked out afresh for each round, which also restores the flag after a foul has cleared it
    // in OnRoundMoment. DrawAmiLine and the scoring read it through IsTargetBall.
    data.blackIsTarget = IsAllPureBallInHole();
    // Switches the clock on for a time level and otherwise leaves the flag as it was. OnShotCue
    // switches it off again while the balls roll.
    data.CountcuePlayTime |= IsTimeLevel();
    ShowCue(true);
    ShowCueTouchUI(true);
    ClearBallEff();
    ClearDoublHoleEff();
    if (!data.isFoulRound) {
        CheckDoubleHoleAndBallInRound();
    }
    RedrawAim();
    ShowTargetBallEff();
}

void CueController::CheckDoubleHoleAndBallInRound() {
    const CueControllerData& data = Data();
    for (const Ref<BallController>& ball : data.ballControllers) {
        if (IsSolid(ball->id) && CheckComboBall(*ball)) {
            ball->PlayEff(data.dbBallEff, ball->Position());
        }
    }
    if (const Ref<HolleController> pocket = GetHoleById(DoubleHoleId())) {
        pocket->PlayEff(data.dbHoleEff, pocket->Position());
    }
}

void CueController::ClearDoublHoleEff() {
    for (const Ref<HolleController>& pocket : Data().HolleControllers) {
        pocket->ClearEff();
        pocket->ClearEff2();
        pocket->ClearEff3();
    }
}

int CueController::DoubleHoleId() const {
    const CueControllerData& data = Data();
    if (data.levelSetInfo == nullptr) {
        return kNoPocket;
    }
    // Round 1 uses entry 0. A round number of 0 would wrap to a huge index, which the size check
    // below turns into kNoPocket, as it does for rounds past the end of the list.
    const auto index = static_cast<std::size_t>(data.roundNumber - 1);
    const std::vector<int>& pockets = data.levelSetInfo->mLevelAddHole;
    return index < pockets.size() ? pockets[index] : kNoPocket;
}

bool CueController::CheckDoubleGoldHole(int holeId) const {
    // The first test keeps a holeId of -1 from matching a round that has no bonus pocket.
    return holeId != kNoPocket && holeId == DoubleHoleId();
}

Ref<SceneObject> CueController::GetDoubleGoldHolle() const {
    const Ref<HolleController> pocket = GetHoleById(DoubleHoleId());
    return pocket ? pocket->transform() : nullptr;
}

bool CueController::CheckBallInHoleByRound(int round) const {
    const auto potted = Data().BallInHolleRecords.find(round);
    // An entry alone proves nothing, since OnShotCue creates one for the round before any ball has
    // fallen.
    return potted != Data().BallInHolleRecords.end() && !potted->second.empty();
}

// True when the ball numbered one lower was potted in the previous round: if 3 fell in round 4,
// then 4 is in sequence during round 5. The black is left out whatever fell before it.
bool CueController::CheckComboBall(const BallController& bc) const {
    const CueControllerData& data = Data();
    const auto potted = data.BallInHolleRecords.find(data.roundNumber - 1);
    return !bc.isBlack && potted != data.BallInHolleRecords.end() &&
           std::ranges::any_of(potted->second, [&bc](const auto& ball) { return ball->id + 1 == bc.id; });
}

BallInHoleInfo CueController::RecordPocketed(BallController& ball, const HolleController& pocket) {
    CueControllerData& data = Data();
    if ((ball.isMain || ball.isBlack) && !IsTargetBall(kBlackBallId)) {
        PlaySound(data.BlackOrMainBallInHoleClip);
    }
    // The cue ball and the stripes go into a separate record, so a round in which only they fall
    // still counts as nothing potted in CheckFoul.
    auto& records = ball.isMain || IsStripe(ball.id) ? data.OtherBallInHolleRecords : data.BallInHolleRecords;
    records[data.roundNumber].emplace_back(&ball);

    BallInHoleInfo info;
    info.ballControllers = data.SharedBalls();
    info.BallId = ball.id;
    info.HoleId = pocket.id;
    info.Round = data.roundNumber;
    info.holleWorldPos = pocket.Position();
    info.levelSetInfoDetail = data.levelSetInfo;
    return info;
}

void CueController::BallInHoleCallBack(BallController& ballController, HolleController& hc) {
    CueControllerData& data = Data();
    // Recording comes first because ScoreBall counts this ball among those of the round.
    BallInHoleInfo info = RecordPocketed(ballController, hc);
    hc.PlayEff3(data.ballInHoleEff, Vec3(0));
    if (IsTargetBall(ballController.id)) {
        info.Cur_Score = ScoreBall(ballController, hc);
    } else if (ballController.isBlack) {
        // A black that falls before it is the target ends the combo count and earns no points.
        data.cueCombo = 0;
    }
    // The new score must be stored before CalculateStart, which reads it from Data().
    data.SetScore(data.score + info.Cur_Score);
    info.Score = data.score;
    info.Start = CalculateStart();
    Facade().OnBallInHole(info);
}

/// A combo, the next number in sequence and the round's bonus pocket each double the points.
int CueController::ScoreBall(const BallController& ball, HolleController& pocket) {
    CueControllerData& data = Data();
    // The ball being scored is already in the record, so a size above 1 means another target ball
    // fell before it in this round.
    const bool isSecondOfShot = data.BallInHolleRecords[data.roundNumber].size() > 1;
    if (isSecondOfShot) {
        PlaySound(data.doubleBallClip);
    }
    // A combo also carries over from the round before: one ball potted in each of two successive
    // rounds makes the second a combo.
    const bool isCombo = isSecondOfShot || CheckBallInHoleByRound(data.roundNumber - 1);
    const bool isSequence = CheckComboBall(ball);
    const bool isBonusPocket = CheckDoubleGoldHole(pocket.id);
    const int percent = 100 * (isCombo ? 2 : 1) * (isSequence ? 2 : 1);
    data.cueCombo = isCombo ? data.cueCombo + 1 : 0;

    if (isBonusPocket) {
        pocket.ClearEff();
        pocket.PlayEff2(data.dbHoleEff2, pocket.Position());
        Facade().OnDoubleScoreHole(pocket.id, pocket.transform());
    }
    if (isCombo) {
        Facade().OnCueCombo(isSequence ? ComboEffType::SequenceCombo : ComboEffType::Combo, data.cueCombo,
                            percent);
    }
    OnComboAudio(!isCombo);
    // percent leaves out the bonus pocket, because OnCueCombo announces it without that factor. A
    // combo in sequence has 400 percent, so it scores 100 * 400 / 100 = 400, or 800 in the bonus
    // pocket.
    return kBallPoints * percent / 100 * (isBonusPocket ? 2 : 1);
}

void CueController::OnComboAudio(bool isReset) {
    const auto& clips = CueControllerData::comboBallClips;
    if (isReset) {
        cur_combo = 0;
    } else {
        // The first combo plays clip 0, and after the last clip the sounds begin again from the
        // first. The list must not be empty, as its size is the divisor.
        PlaySound(clips[cur_combo++ % clips.size()]);
    }
}

int CueController::CalculateStart() {
    CueControllerData& data = Data();
    const LevelSetInfoDetail* level = data.levelSetInfo;
    if (level == nullptr) {
        return 0;
    }
    // The highest threshold reached counts, whatever the lower ones ask.
    if (data.score >= level->LevelStar3Point()) {
        data.start = 3;
    } else if (data.score >= level->LevelStar2Point()) {
        data.start = 2;
    } else {
        data.start = data.score >= level->LevelStar1Point() ? 1 : 0;
    }
    return data.start;
}

void CueController::OnRoundMoment() {
    CueControllerData& data = Data();
    // The foul is judged before the end of the game, because its penalty can use up the last miss
    // or the remaining time.
    if (CheckFoul(data.roundNumber)) {
        data.isFoulRound = true;
        PlaySound(data.foulClip);
        // Cleared after CheckFoul has read them, so that CheckGameEnd cannot take a black potted
        // too early for a win.
        data.isBlackInHole = false;
        data.blackIsTarget = false;
        Punishment();
    }
    if (!CheckGameEnd()) {
        OnNextRound();
    }
}

bool CueController::CheckFoul(int round) {
    const CueControllerData& data = Data();
    // Potting the black as the target settles the round, so this comes before the foul tests,
    // including the one for a fallen cue ball.
    if (data.isBlackInHole && data.blackIsTarget) {
        return false;
    }
    if (data.isMainInHole) {
        FoulContent = Word(kWordCueBallFell);
    } else if (data.isBlackInHole) {
        FoulContent = Word(kWordBlackTooEarly);
    } else if (!CheckBallInHoleByRound(round)) {
        FoulContent = Word(kWordNothingPotted);
    } else {
        return false;
    }
    // The check has side effects: on any foul it also sets FoulContent and resets these balls, so
    // it should run once per round.
    ResetMainAndBlackBall();
    return true;
}

void CueController::Punishment() {
    CueControllerData& data = Data();
    if (data.levelSetInfo == nullptr) {
        return;
    }
    if (IsShotLevel()) {
        data.cueNumber -= kFoulMisses;
        FoulContent += " " + Word(kWordMissesTaken, std::to_string(kFoulMisses));
    } else if (IsTimeLevel()) {
        // Both clocks are lowered together, the exact one and the whole seconds reported to
        // handlers. If the exact one drops below zero, the next RunClock sets both to 0 and the
        // game is lost.
        data.cuePlayTime -= kFoulSeconds;
        data.cuePlayTime_ -= kFoulSeconds;
        FoulContent += " " + Word(kWordSecondsTaken, std::to_string(kFoulSeconds));
        ReportTime();
    }
    Facade().OnGameUITip(FoulContent);
    // Points made during the foul shot are taken back by returning to the score saved for this
    // round. With no snapshot the score stays.
    if (const LevelInfo* snapshot = Snapshot(data.roundNumber)) {
        data.SetScore(snapshot->CueScore);
    }
}

void CueController::OnNextRound() {
    CueControllerData& data = Data();
    // The save for the coming round is made before roundNumber moves on, and OnGameRound still
    // carries the number of the round just finished. OnStartRound then reports the new one.
    SaveRound(data.roundNumber + 1);
    Facade().OnGameRound(RoundInfo(std::max(data.cueNumber, 0)));
    ++data.roundNumber;
    data.canGoBackLastCueState = true;
    data.isBackRound = false;
    data.isFoulRound = false;
    OnStartRound(data.roundNumber);
}

void CueController::ReportTime() const {
    // Sends the seconds left and the seconds used: with 120 at the start and 90 left, the handlers
    // get 90 and 30.
    Facade().OnTimeUpdate(Data().cuePlayTime_, Data().playTime - Data().cuePlayTime_);
}

/// False when the time is up.
bool CueController::RunClock() {
    CueControllerData& data = Data();
    if (data.cuePlayTime - Time::Delta() < 0) {
        data.cuePlayTime = 0;
        data.cuePlayTime_ = 0;
        return false;
    }
    data.cuePlayTime -= Time::Delta();
    if (Facade().OnTimeUpdate.HasHandlers()) {
        data.timeSecond += Time::Delta();
    }
    if (data.timeSecond > 1) {
        // Subtracting 1 instead of clearing keeps the fraction, so 1.02 carries 0.02 into the next
        // second.
        data.timeSecond -= 1;
        data.cuePlayTime_ = std::max(data.cuePlayTime_ - 1, 0);
        ReportTime();
    }
    return true;
}

bool CueController::CheckGameEnd() {
    CueControllerData& data = Data();
    if (data.isEnd) {
        return true;
    }
    // Winning is tested first, so potting the black with no misses left still wins.
    data.isWin = data.isBlackInHole && data.blackIsTarget;
    if (data.isWin) {
        Log::Info("Game is Win!");
    } else if (IsShotLevel() && data.cueNumber <= 0) {
        Log::Info("Game is Fail(没有杆数)!");
    } else if (IsTimeLevel() && !RunClock()) {
        Log::Info("Game is Fail(时间到了)!");
    } else {
        return false;
    }
    FinishGame();
    return true;
}

// Three misses left give 3000 points, and 20 seconds left give 1000.
int CueController::CalculateEndScore() const {
    if (IsShotLevel()) {
        return Data().cueNumber * kPointsPerMissLeft;
    }
    return IsTimeLevel() ? Data().cuePlayTime_ * kPointsPerSecondLeft : 0;
}

void CueController::FinishGame() {
    CueControllerData& data = Data();
    // Set at the start so that later calls of CheckGameEnd and ForceGameEnd return early, and a
    // waiting WaitWhenAllIsSleeping does not judge the round.
    data.isEnd = true;
    data.CountcuePlayTime = false;
    if (!data.isWin) {
        LevelInfo spent = PresentCounters(data.roundNumber);
        spent.Cuetime = 0;
        spent.CueNumber = 0;
        UpdateUI(spent);
    }

    LevelEndInfo info;
    info.isWin = data.isWin;
    info.Cur_Score = CalculateEndScore();
    info.Score = data.score + info.Cur_Score;
    // The bonus for what is left goes into the score before the stars are counted, so it can lift
    // the result over a threshold.
    data.SetScore(info.Score);
    info.Start = CalculateStart();
    info.LevelId = LevelId();
    info.levelSetInfoDetail = data.levelSetInfo;
    info.Left_Cue = data.cueNumber;
    info.Left_Time = data.cuePlayTime_;
    info.ballControllers = data.SharedBalls();
    Facade().OnGameEnd(info);

    PutCueAway();
    ShowCueTouchUI(false);
    data.canSaveProgress = false;
    data.canGoBackLastCueState = false;
    data.cueFSMController->SetEnabled(false);
}

// Arranges the state that CheckGameEnd tests and lets it reach the verdict, so a forced end runs
// through the same FinishGame as a played one.
void CueController::ForceGameEnd(bool isWin) {
    CueControllerData& data = Data();
    if (data.isEnd) {
        return;
    }
    if (isWin) {
        data.isBlackInHole = true;
        data.blackIsTarget = true;
    } else if (IsShotLevel()) {
        data.cueNumber = 0;
    } else if (data.levelSetInfo != nullptr) {
        data.cuePlayTime = 0;
    }
    CheckGameEnd();
}

} // namespace Game
