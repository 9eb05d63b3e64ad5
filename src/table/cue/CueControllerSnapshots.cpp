/*
 * Stores the table round by round and brings it back. SaveRound writes ball places and counters
 * into CueRoundStates under the round number; the restoring methods find them again through
 * Snapshot, and log and give up when the round has none. PresentCounters reads the counters live,
 * so they have to be written back before its result goes to UpdateUI. Balls that are out can also
 * be returned singly, in which case fixedAwakeBall looks for a spot that no other ball blocks.
 */
#include "table/cue/CueController.h"

#include "table/GameResponse.h"
#include "table/VectorOperator.h"
#include "table/cue/CueFSMController.h"

namespace Game {
namespace {

// RestartGame resumes with these: cueNumber becomes 1 and both clock fields become 30.
constexpr int kReliveMisses = 1;
constexpr int kReliveSeconds = 30;

/// The order in which places along the table are tried, in steps from the start.
constexpr std::array kColumns{0, 1, 2, 3, 4, 5, 6, 7, 8, -1, -2, -3, -4, -5, -6, -7, -8, -9};
/// Enough steps to cross the table from either side.
constexpr int kRows = 21;

Ref<BallController> FindBall(const BallList& balls, int id) {
    const auto found = std::ranges::find(balls, id, [](const auto& ball) { return ball->id; });
    return found != balls.end() ? *found : nullptr;
}

} // namespace

int CueController::LevelId() const {
    return Data().levelSetInfo != nullptr ? Data().levelSetInfo->LevelID() : -1;
}

// Null for a round that was not saved. The pointer leads into CueRoundStates and is no copy, so do
// not hold it across another SaveRound of that round.
const LevelInfo* CueController::Snapshot(int round) const {
    const auto found = Data().CueRoundStates.find(round);
    return found != Data().CueRoundStates.end() ? &found->second : nullptr;
}

// Joins live counters with the saved balls of the round; without a snapshot the ball list stays
// empty.
LevelInfo CueController::PresentCounters(int round) const {
    const CueControllerData& data = Data();
    LevelInfo info;
    info.id = LevelId();
    info.CueRound = round;
    info.Cuetime = data.cuePlayTime_;
    info.CueNumber = data.cueNumber;
    info.CueScore = data.score;
    if (const LevelInfo* snapshot = Snapshot(round)) {
        info.balls = snapshot->balls;
    }
    return info;
}

void CueController::SaveRound(int round) {
    LevelInfo snapshot = PresentCounters(round);
    // An earlier save of this round has come along through PresentCounters; left in, its balls
    // would be listed beside the new ones.
    snapshot.balls.clear();
    for (const Ref<BallController>& ball : Data().ballControllers) {
        const Vec3& position = ball->transform()->LocalPosition();
        snapshot.balls.push_back({ball->ballType, ball->id, position.x, position.z});
    }
    Data().CueRoundStates[round] = std::move(snapshot);
}

// Hands out a copy of the snapshot, with the counters as they stood at the save and not as they
// are now.
std::optional<LevelInfo> CueController::SaveProgress(int round) const {
    if (const LevelInfo* snapshot = Snapshot(round)) {
        return *snapshot;
    }
    Log::Info("保存进度失败!没有数据");
    return std::nullopt;
}

void CueController::UpdateUI(const LevelInfo& gpInfo) const {
    Facade().OnGameFallBack(gpInfo);
}

void CueController::PutBack(BallController& ball, float x, float z) const {
    ball.transform()->SetLocalPosition({x, Data().ballRadius, z});
    ball.AwakeBall();
}

// The round number changes even when null is returned. Balls that the snapshot does not list stay
// where they are.
const LevelInfo* CueController::RestoreBalls(int round) {
    CueControllerData& data = Data();
    data.roundNumber = round;
    const LevelInfo* snapshot = Snapshot(round);
    if (snapshot == nullptr) {
        Log::Info("撤回失败,没有数据");
        return nullptr;
    }
    data.isBackRound = true;
    for (const BallInfo& place : snapshot->balls) {
        if (const Ref<BallController> ball = FindBall(data.startBallControllers, place.ballId)) {
            PutBack(*ball, place.posX, place.posZ);
        }
    }
    data.BallInHolleRecords.erase(round);
    data.OtherBallInHolleRecords.erase(round);
    return snapshot;
}

void CueController::GoBackLastCueState(int round, bool isFoul) {
    CueControllerData& data = Data();
    const LevelInfo* snapshot = RestoreBalls(round);
    if (snapshot == nullptr) {
        return;
    }
    // After a foul the balls go back but the counters stand: with 40 points saved and 55 now, an
    // undo gives 40 and a foul keeps 55.
    if (!isFoul) {
        data.cuePlayTime_ = snapshot->Cuetime;
        data.cuePlayTime = static_cast<float>(snapshot->Cuetime);
        data.cueNumber = snapshot->CueNumber;
        data.SetScore(snapshot->CueScore);
    }
    UpdateUI(PresentCounters(round));
    OnStartRound(round);
}

void CueController::RestartGame() {
    CueControllerData& data = Data();
    data.isEnd = false;
    data.isWin = false;
    data.canSaveProgress = true;
    data.cueFSMController->SetEnabled(true);
    data.cueNumber = kReliveMisses;
    data.cuePlayTime_ = kReliveSeconds;
    data.cuePlayTime = kReliveSeconds;
    UpdateUI(PresentCounters(data.roundNumber));
    OnNextRound();
    // Comes after OnNextRound so that the flag ends up false whatever that call does to it.
    data.canGoBackLastCueState = false;
}

void CueController::ResetMainAndBlackBall() {
    CueControllerData& data = Data();
    const LevelInfo* snapshot = Snapshot(data.roundNumber);
    if (snapshot == nullptr) {
        Log::Info("撤回失败,没有数据");
        return;
    }
    data.isBackRound = true;
    for (const Ref<BallController>& ball : {data.ballController, data.black_ballController}) {
        if (!ball || !ball->ballIsOut) {
            continue;
        }
        const auto place = std::ranges::find(snapshot->balls, ball->id, &BallInfo::ballId);
        if (place != snapshot->balls.end()) {
            // PutBack goes first because fixedAwakeBall starts its search from where the ball is.
            PutBack(*ball, place->posX, place->posZ);
            fixedAwakeBall(*ball);
        }
    }
}

float CueController::FreeDistance() const {
    constexpr float kGap = 0.1F;
    return 2 * Data().ballRadius + kGap;
}

Ref<BallController> CueController::BallNear(const BallController& ball, Vec3 place, float distance) const {
    Ref<BallController> nearest;
    for (const Ref<BallController>& other : Data().ballControllers) {
        const float gap = glm::distance(place, other->Position());
        // A gap equal to the limit still counts for the first match; after that a ball must be
        // strictly closer, so a tie keeps the earlier one in the list.
        if (other != &ball && !other->ballIsOut && (nearest ? gap < distance : gap <= distance)) {
            nearest = other;
            distance = gap;
        }
    }
    return nearest;
}

// Tries a grid of places around the ball, one FreeDistance apart, and takes the first that is on
// the table and clear. With a radius of 0.3 the step is 0.7, so column 2, row -1 lies 1.4 along x
// and -0.7 along z. If all 774 places fail, the ball is not moved.
void CueController::fixedAwakeBall(BallController& bc) const {
    const Vec3 start = VectorOperator::AtHeight(bc.Position(), Data().ballRadius);
    const auto tryPlace = [&](int column, int row) {
        const Vec3 place = start + Vec3(column, 0, row) * FreeDistance();
        if (!IsInerTable(place.x, place.z) || BallNear(bc, place, FreeDistance())) {
            return false;
        }
        bc.MoveTo(place);
        return true;
    };

    // Along the table first, then across it. Fifteen balls cannot block all of these places.
    if (std::ranges::any_of(kColumns, [&](int column) { return tryPlace(column, 0); })) {
        return;
    }
    for (const int column : kColumns) {
        for (int row = 1; row <= kRows; ++row) {
            if (tryPlace(column, row) || tryPlace(column, -row)) {
                return;
            }
        }
    }
}

} // namespace Game
