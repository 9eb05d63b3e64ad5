/*
 * Keeps one player's side of a match: which balls are legal targets, what has fallen in each
 * round, and which computer routine plays the turn. The controller supplies the shared state,
 * above all whether the groups are assigned. Until then both players have the same targets;
 * afterwards `isSolidBall` and `blackIsTarget` decide.
 */
#include "table/versus/CuePlayer.h"

#include "table/opponent/CueAI.h"
#include "table/versus/CueControlPVP.h"

namespace Game {
namespace {

constexpr int kWordYou = 102;

} // namespace

// Members are built in the order of their declaration, so `name` is copied before `name1` moves
// the argument away. `cueAI` is built before the `cueController` member, so the constructor of
// `CueAI` must not reach for the controller through the player.
CuePlayer::CuePlayer(int id, const Ref<CueControlPVP>& cueController, bool isLocal, std::string name)
    : ID(id),
      isLocalPlayer(isLocal),
      name(name),
      name1(std::move(name)),
      localNameStr(CueController::Word(kWordYou)),
      localNameStr1(localNameStr),
      cueAI(std::make_unique<CueAI>(cueController.Get(), *this)),
      cueController(cueController) {}

// Defined here because `unique_ptr` needs the complete `CueAI` to delete it, and the header only
// declares that class.
CuePlayer::~CuePlayer() = default;

// The copy gets a `CueAI` of its own from the constructor. The group and the pocket record are
// shared pointers, so a change inside either one shows in both players.
std::shared_ptr<CuePlayer> CuePlayer::Clone() const {
    auto copy = std::make_shared<CuePlayer>(ID, cueController, isLocalPlayer, name);
    copy->localNameStr = localNameStr;
    copy->localNameStr1 = localNameStr1;
    copy->targetsBalls = targetsBalls;
    copy->isSolidBall = isSolidBall;
    copy->blackIsTarget = blackIsTarget;
    copy->blackAndTargetBothInHole = blackAndTargetBothInHole;
    copy->isWin = isWin;
    copy->openAI = openAI;
    copy->debugAI = debugAI;
    copy->debugNext = debugNext;
    copy->查看目标球到袋口集合 = 查看目标球到袋口集合;
    copy->查看白球到碰撞球的路线 = 查看白球到碰撞球的路线;
    copy->查看阻挡方案的路线 = 查看阻挡方案的路线;
    copy->ballInHoleRecord = ballInHoleRecord;
    return copy;
}

// Looks at the id alone, so a fallen ball can still count as a target; `IsValidBall` adds that
// test.
bool CuePlayer::IsTargetBall(int ballid) const {
    if (!cueController->PVPData().ensureBallGroup) {
        return ballid != kCueBallId && ballid != kBlackBallId;
    }
    return ballid == kBlackBallId ? blackIsTarget : IsOfGroup(ballid);
}

// No value means that no group is assigned, while an empty list means that every ball of it has
// fallen.
std::optional<std::vector<int>> CuePlayer::GetLeftTargets() const {
    if (!targetsBalls) {
        return std::nullopt;
    }
    std::vector<int> ids;
    for (const Ref<BallController>& ball : *targetsBalls) {
        if (ball && !ball->ballIsOut) {
            ids.push_back(ball->id);
        }
    }
    std::ranges::sort(ids);
    return ids;
}

// Returns 0 in both of those cases; call `GetLeftTargets` to tell them apart.
int CuePlayer::GetLeftTargetCount() const {
    const std::optional<std::vector<int>> left = GetLeftTargets();
    return left ? static_cast<int>(left->size()) : 0;
}

void CuePlayer::CheckBallGroup(BallList targets, bool isSolid) {
    // A new list replaces the pointer instead of the contents, so a clone made earlier keeps its
    // old group.
    targetsBalls = std::make_shared<BallList>(std::move(targets));
    isSolidBall = isSolid;
}

bool CuePlayer::HoldsOwnBall(const BallList& balls) const {
    return std::ranges::any_of(balls, [this](const auto& ball) { return IsOfGroup(ball->id); });
}

void CuePlayer::CheckBlackIsTarget() {
    // Before the groups are assigned, `isSolidBall` has no meaning yet, hence the first test.
    // `HoldsOwnBall` compares ids only, so a ball still in `ballControllers` counts as being on
    // the table. The flag is only ever set here, not cleared.
    if (cueController->PVPData().ensureBallGroup && !HoldsOwnBall(cueController->Data().ballControllers)) {
        blackIsTarget = true;
    }
}

void CuePlayer::CheckBallInHole(int round, const BallList& target_bcs, const BallList& notarget_bcs) {
    CheckInHoleRecord(round, target_bcs, notarget_bcs);
    UpdateBallGroup();
    // A black on the break is taken back, and must not count against the player at the end of the game.
    const CueControllerData& data = cueController->Data();
    // Both lists are searched because the player's balls may be in either, depending on the group.
    if (data.isBlackInHole && !data.isFirsTime && (HoldsOwnBall(target_bcs) || HoldsOwnBall(notarget_bcs))) {
        blackAndTargetBothInHole = true;
    }
}

void CuePlayer::CheckInHoleRecord(int round, const BallList& target_bcs, const BallList& notarget_bcs) {
    // Creates the round's entry even if nothing fell. Ids are appended, so booking a round twice
    // would list them twice.
    std::vector<int>& ids = (*ballInHoleRecord)[round];
    for (const BallList* fallen : {&target_bcs, &notarget_bcs}) {
        for (const Ref<BallController>& ball : *fallen) {
            ids.push_back(ball->id);
        }
    }
}

void CuePlayer::UpdateBallGroup() {
    if (targetsBalls) {
        // Drops references to balls that no longer exist; a fallen ball whose object remains stays
        // in the list.
        std::erase_if(*targetsBalls, [](const Ref<BallController>& ball) { return !ball; });
    }
}

Routine CuePlayer::StepAI() {
    if (cueController->aiType == AIType::normal) {
        return cueAI->StepAI();
    }
    // Only the high level places the ball itself, and not on the break: there it plays through
    // `StepNetAI` even with ball in hand.
    const bool placesBall = cueController->aiType == AIType::High && cueController->PVPData().moveBall &&
                            !cueController->Data().isFirsTime;
    return placesBall ? cueAI->StepMainBallMoveAI() : cueAI->StepNetAI();
}

} // namespace Game
