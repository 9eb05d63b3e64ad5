/*
 * Finds a shot for the computer opponent with sphere casts between the cue ball, the object balls
 * and the pockets. `Examine` tests one ball against one pocket marker, and `CollectCandidates`
 * gathers what it accepts, with direct paths if asked. `ProcessRoad` chooses from those lists and
 * may turn to one-cushion banks when there is no direct path, so the collecting has to come first.
 * `FindPlacement` collects for itself and seeks a spot for the ball in hand, while `FindFirstShot`
 * leaves the lists alone. Results pass through these lists, `CueDir` and `targetBallController`,
 * or are returned.
 */
#include "table/opponent/CueAI.h"

#include "engine/core/Random.h"
#include "table/VectorOperator.h"
#include "table/cue/CueController.h"
#include "table/versus/CuePlayer.h"

namespace Game {
namespace {

using VectorOperator::AtHeight;
using VectorOperator::Turned;

/// Casts use a slightly thin ball, so that one that merely brushes past does not count as in the way.
constexpr float kThin = 0.99F;
/// Pockets whose cuts differ by no more than this are equally good; the nearer is taken.
constexpr float kSameCut = 1;
constexpr float kWidestBankCut = 85;
constexpr float kBankSpeed = 75;
/// Where a long cushion is straight, between the side pocket and the corner.
constexpr float kLongCushionProbe = 9;
constexpr float kSidePocketOpening = 50;
/// An aim point this near its pocket is replaced by the pocket itself.
constexpr double kMarkerInPocket = 1.2;
constexpr int kTopSidePocket = 1;
constexpr int kBottomSidePocket = 4;
constexpr int kAxisX = 0;
constexpr int kAxisZ = 2;

/// The nearest ball; for it the straightest cut; among equal cuts the nearest pocket.
CueAI::TargetToHole Choose(const CueAI::Candidates& candidates) {
    using Shot = CueAI::TargetToHole;
    // The list must not be empty, since the result is dereferenced at once; both calls in
    // `ProcessRoad` come after a check for that.
    const Shot* best = &*std::ranges::min_element(candidates, {}, &Shot::disToMain);
    for (const Shot& shot : candidates) {
        if (shot.id == best->id && shot.inAngle < best->inAngle) {
            best = &shot;
        }
    }
    // Held fixed while `best` changes, so that the tolerance cannot creep. With cuts of 10, 10.8
    // and 11.5 degrees the last stays out, although it is within 1 of the second.
    const float straightest = best->inAngle;
    for (const Shot& shot : candidates) {
        if (shot.id == best->id && shot.inAngle - straightest <= kSameCut &&
            shot.disToHole < best->disToHole) {
            best = &shot;
        }
    }
    return *best;
}

} // namespace

CueAI::CueAI(CueController* cueController, CuePlayer& cuePlayer)
    : cueController(cueController), cuePlayer(cuePlayer) {}

CueControllerData& CueAI::Data() const {
    return cueController->Data();
}

const BallList& CueAI::Balls() const {
    // Without a group of its own, or with an empty one, the player is offered all the balls of the
    // table.
    const bool hasGroup = cuePlayer.targetsBalls && !cuePlayer.targetsBalls->empty();
    return hasGroup ? *cuePlayer.targetsBalls : Data().ballControllers;
}

Vec3 CueAI::CueBallPosition() const {
    return Data().ballController->Position();
}

Vec3 CueAI::FromPivot(Vec3 point) const {
    return Normalized(point - Data().cuePivot->Position());
}

bool CueAI::CanSearch() const {
    // The controller is tested first because `Data()` dereferences it.
    return cueController && !Data().HolleControllers.empty();
}

std::optional<CueAI::TargetToHole> CueAI::Examine(BallController& ball, Target& marker,
                                                  float headStart) const {
    const CueControllerData& data = Data();
    const Vec3 position = ball.Position();
    // The marker is brought to the height of a ball's centre, so that its own height does not tilt
    // the cast.
    const Vec3 path = Normalized(AtHeight(marker.Position(), data.ballRadius) - position);
    const std::optional<RaycastHit> hit =
        Physics::SphereCast({position + path * headStart, path}, kThin * data.ballRadius, kCastReach,
                            data.wallAndBallMask | data.mainBallMask);
    // The cast reports the first thing in the way, so a pocket here means that the road to it is
    // clear. The pocket need not be the one the marker was meant for, which is why the id and the
    // position below come from the hit.
    const Ref<HolleController> pocket = hit ? hit->collider->FindComponent<HolleController>() : nullptr;
    if (!pocket) {
        return std::nullopt;
    }

    // The cue ball has to arrive behind the object ball, on the extension of its line to the
    // marker. The cut is the angle between that line and the cue ball's approach: 0 for a straight
    // shot.
    const Vec3 ghost = position - path * (kGhostRadii * data.ballRadius);
    const Vec3 approach = ghost - CueBallPosition();
    return TargetToHole{.id = ball.id,
                        .holeID = pocket->id,
                        .holleControl = pocket,
                        .target = &marker,
                        .targetbc = &ball,
                        .collisionPos = ghost,
                        .targetHole = pocket->Position(),
                        .cueBallOrient = Normalized(approach),
                        .disToHole = glm::distance(position, pocket->Position()),
                        .disToMain = glm::length(approach),
                        .inAngle = Angle(path, approach)};
}

bool CueAI::HasDirectPath(const TargetToHole& shot) const {
    constexpr float kStopShort = 0.02F;
    const CueControllerData& data = Data();
    // The cast ends just before the contact, or the object ball itself would count as an obstacle.
    // The mask for the cue ball, which `Examine` adds, is left out here because the cast starts
    // from that ball.
    return !Physics::SphereCast({CueBallPosition(), shot.cueBallOrient}, kThin * data.ballRadius,
                                shot.disToMain - kStopShort * data.ballRadius, data.wallAndBallMask);
}

// Starts from empty lists, so nothing survives from an earlier search. After it,
// `targetBallController` and `CueDir` belong to the last direct path found, which need not be the
// one `ProcessRoad` chooses; without one, the ball is null and `CueDir` keeps its old value.
void CueAI::CollectCandidates(bool withDirectPaths) {
    targetsToHoleList.clear();
    targetsToHoleList2.clear();
    targetsToHoleList3.clear();
    targetBallController = nullptr;

    for (const Ref<BallController>& ball : Balls()) {
        if (!cuePlayer.IsValidBall(*ball)) {
            continue;
        }
        for (const Ref<Target>& marker : Data().targetsAI) {
            std::optional<TargetToHole> shot = Examine(*ball, *marker, 0);
            if (!shot) {
                continue;
            }
            if (withDirectPaths && HasDirectPath(*shot)) {
                targetBallController = ball;
                // The direction runs from the cue's pivot, not from the cue ball. It is set before
                // the shot is copied, so both lists carry it.
                shot->cueDir = CueDir = FromPivot(shot->collisionPos);
                targetsToHoleList2.push_back(*shot);
            }
            targetsToHoleList.push_back(*shot);
        }
    }
}

bool CueAI::FindFirstShot() {
    targetBallController = nullptr;
    for (const Ref<BallController>& ball : Balls()) {
        if (!cuePlayer.IsValidBall(*ball)) {
            continue;
        }
        for (const Ref<Target>& marker : Data().targetsAI) {
            // Unlike in `CollectCandidates`, the cast starts a ball's diameter along the path
            // instead of at the ball's centre.
            const std::optional<TargetToHole> shot = Examine(*ball, *marker, 2 * Data().ballRadius);
            if (shot && HasDirectPath(*shot)) {
                targetBallController = ball;
                CueDir = FromPivot(shot->collisionPos);
                return true;
            }
        }
    }
    return false;
}

BallController* CueAI::FallbackBall() const {
    if (Balls().empty()) {
        Log::Info("没有目标球");
    }
    for (const Ref<BallController>& ball : Balls()) {
        // Neither the order of the balls nor a path is weighed here: the first one still on the
        // table that is not the cue ball will do, and the black one counts only once it is the
        // target. The caller gets null if none qualifies.
        if (!ball->isMain && !ball->ballIsOut && (!ball->isBlack || cuePlayer.blackIsTarget)) {
            return ball.Get();
        }
    }
    LogFallback();
    return nullptr;
}

void CueAI::LogFallback() {
    Log::Info("没有找到合适的目标球，那么就任意击打其中一个目标球");
}

// Needs the lists of a fresh `CollectCandidates(true)`. Banks are appended to
// `targetsToHoleList3`, which is emptied there and not here, so a second call without collecting
// again could add the same banks twice.
std::optional<CueAI::TargetToHole> CueAI::ProcessRoad() {
    if (!targetsToHoleList2.empty()) {
        return Choose(targetsToHoleList2);
    }
    if (cueController->aiType == AIType::Low) {
        Log::Info("低级AI没有阻挡方案");
        return std::nullopt;
    }
    for (TargetToHole& shot : targetsToHoleList) {
        TryBank(shot);
    }
    if (targetsToHoleList3.empty()) {
        return std::nullopt;
    }

    TargetToHole shot = Choose(targetsToHoleList3);
    shot.isBlockCase = true;
    // Hands over the cue ball's course after the cushion, at the bank speed, and the direction
    // from the object ball's centre to that of the cue ball at the contact.
    cueController->setAfterReboundBallVelocity(Normalized(shot.collisionPos - shot.wallReboundPos) *
                                                   kBankSpeed,
                                               Normalized(shot.collisionPos - shot.targetbc->Position()));
    Data().rebound_HitBallController = shot.targetbc;
    return shot;
}

void CueAI::TryBank(TargetToHole& shot) {
    const Vec3 ball = shot.targetbc->Position();
    const Vec3 ghost = ball + Normalized(ball - shot.targetHole) * (2 * Data().ballRadius);
    // The cue ball must lie on the same side of the object ball in x as the contact position. With
    // the ball at x = 2 and the contact at 1.5, a cue ball at -3 gives 2.5 and goes on, while one
    // at 4 gives -1 and is refused.
    if ((ghost.x - ball.x) * (CueBallPosition().x - ball.x) <= 0) {
        return;
    }
    // The first cushion that works ends the search, so a shot gets at most one bank and the order
    // of the walls decides which.
    for (const Vec3 wall : {kForward, -kForward, -kRight, kRight}) {
        const Vec3 bankPoint = wall.x == 0 ? checkRebound(ghost, wall) : CheckReboundLefRigh(ghost, wall);
        if (BankReaches(shot, bankPoint)) {
            shot.cueDir = FromPivot(bankPoint);
            shot.wallReboundPos = bankPoint;
            targetsToHoleList3.push_back(shot);
            return;
        }
    }
}

bool CueAI::BankReaches(const TargetToHole& shot, Vec3 bankPoint) const {
    const CueControllerData& data = Data();
    const Vec3 firstLeg = Normalized(bankPoint - CueBallPosition());
    const Vec3 secondLeg = Normalized(shot.collisionPos - bankPoint);
    // Beyond this angle between the second leg and the way to the pocket, the cue ball would
    // hardly push the object ball towards it.
    if (Angle(shot.targetHole - shot.targetbc->Position(), secondLeg) > kWidestBankCut) {
        return false;
    }
    const auto cast = [&data](Vec3 from, Vec3 direction) {
        return Physics::SphereCast({from, direction}, data.ballRadius, kCastReach, data.wallAndBallMask);
    };
    const std::optional<RaycastHit> first = cast(CueBallPosition() + firstLeg * data.ballRadius, firstLeg);
    // The first leg must meet a cushion before any ball, and the second must meet the wanted ball
    // before anything else. These casts use the full radius, so they are stricter than those for
    // direct paths.
    return first && first->collider->IsOn(data.wallMask) &&
           BallController::Of(cast(bankPoint, secondLeg)) == shot.targetbc;
}

Vec3 CueAI::checkRebound(Vec3 targetPos, Vec3 wallDir) const {
    return BankPoint(targetPos, wallDir, kAxisX, kLongCushionProbe);
}

Vec3 CueAI::CheckReboundLefRigh(Vec3 targetPos, Vec3 wallDir) const {
    return BankPoint(targetPos, wallDir, kAxisZ, 0);
}

/// The cushion runs along `axis`; distances to it are measured at `probeAt`, away from the pockets.
Vec3 CueAI::BankPoint(Vec3 targetPos, Vec3 wallDir, int axis, float probeAt) const {
    const CueControllerData& data = Data();
    Vec3 lower = CueBallPosition();
    Vec3 upper = targetPos;
    // The formula at the end needs the two ends in rising order along the cushion, whichever of
    // them the cue ball is.
    if (upper[axis] <= lower[axis]) {
        std::swap(lower, upper);
    }

    Vec3 point{0};
    const auto distanceToCushion = [&](Vec3 from) {
        // Only the coordinate along the cushion is replaced; the distance to the cushion still
        // depends on where the ball stands.
        from[axis] = probeAt;
        const std::optional<RaycastHit> hit =
            Physics::SphereCast({from, wallDir}, data.ballRadius, kCastReach, data.wallMask);
        if (!hit) {
            return 0.0F;
        }
        // Steps back from the touched point to the ball's centre. Each hit overwrites `point`, so
        // the second call settles the coordinates that the last assignment leaves alone.
        point = hit->point - wallDir * data.ballRadius;
        return hit->distance;
    };
    const float fromLower = distanceToCushion(lower);
    const float fromUpper = distanceToCushion(upper);

    // The mirror rule: the point divides the way in the ratio of the two distances to the cushion.
    const float share = fromUpper > 0 ? fromUpper / (fromLower + fromUpper) : 0;
    // With the lower end at 2, one unit from the cushion, and the upper at 8, three units away,
    // the share is 3/4 and the point lies at 8 - 6 * 0.75 = 3.5. If the upper distance is 0, the
    // share is 0 too, which also avoids dividing zero by zero.
    point[axis] = upper[axis] - (upper[axis] - lower[axis]) * share;
    return point;
}

bool CueAI::CheckTargetBallInArea(Vec3 ballPos, Vec3 holePos, Vec3 mouthDir) {
    return Angle(mouthDir, ballPos - holePos) <= kSidePocketOpening;
}

std::optional<CueAI::Placement> CueAI::FindPlacement() {
    // Direct paths are not asked for, since they would start from where the cue ball lies now and
    // it is about to be moved.
    CollectCandidates(false);
    std::ranges::stable_sort(targetsToHoleList, {}, &TargetToHole::disToHole);

    for (const TargetToHole& shot : targetsToHoleList) {
        const Vec3 ball = shot.targetbc->Position();
        const Vec3 pocket = AtHeight(shot.targetHole, Data().ballRadius);
        // A side pocket accepts a ball within 50 degrees of the direction its mouth faces, so a
        // ball further round towards the cushion is skipped even though its cast reached the
        // pocket.
        if ((shot.holeID == kTopSidePocket && !CheckTargetBallInArea(ball, pocket, -kForward)) ||
            (shot.holeID == kBottomSidePocket && !CheckTargetBallInArea(ball, pocket, kForward))) {
            continue;
        }
        const Vec3 marker = shot.target->Position();
        Placement placement{.aimPoint = glm::distance(pocket, marker) < kMarkerInPocket ? pocket : marker,
                            .targetHole = shot.targetHole,
                            .ball = shot.targetbc};
        // A comfortable distance behind the ball if there is room, else close up.
        for (const auto& [first, last] : {std::pair(5, 8), std::pair(1, 4)}) {
            if (CheckFreeBallArea2(first, last, ball, placement.aimPoint, placement.mainPos,
                                   placement.cueDir)) {
                return placement;
            }
        }
    }
    return std::nullopt;
}

bool CueAI::IsSpotUsable(Vec3 spot, Vec3 lookAt, float radius, float shortBy) const {
    const CueControllerData& data = Data();
    // Cheapest first: most spots among the balls are refused by the cast.
    return cueController->IsInerTable(spot.x, spot.z) &&
           !Physics::SphereCast({spot, Normalized(lookAt - spot)}, radius,
                                glm::distance(spot, lookAt) - shortBy, data.ballMask) &&
           !Physics::CheckSphere(spot, radius, data.wallAndBallMask);
}

bool CueAI::CheckFreeBallArea(int minhunit, int maxhunit, Vec3 ballPos, Vec3 aimPoint, Vec3& mainPos,
                              Vec3& cueDir) const {
    constexpr float kSpacing = 1.125F;
    constexpr float kStopShort = 1.126F;
    const Vec3 back = Normalized(ballPos - AtHeight(aimPoint, Data().ballRadius));
    const Vec3 side = Turned(back, 90);
    for (int row = minhunit; row <= maxhunit; ++row) {
        // Row n holds 2n + 1 spots, so row 2 runs through the columns 2 to -2 and the wedge widens
        // with the distance.
        for (int column = row; column >= -row; --column) {
            const Vec3 spot =
                ballPos + (back * static_cast<float>(row) + side * static_cast<float>(column)) * kSpacing;
            if (IsSpotUsable(spot, ballPos, kSpacing / 2, kStopShort)) {
                mainPos = spot;
                // Sight is tested towards the ball's centre, but the cue ball is sent to the
                // contact position one diameter behind it.
                cueDir = Normalized(ballPos + back * (2 * Data().ballRadius) - spot);
                return true;
            }
        }
    }
    return false;
}

bool CueAI::CheckFreeBallArea2(int minhunit, int maxhunit, Vec3 ballPos, Vec3 aimPoint, Vec3& mainPos,
                               Vec3& cueDir) const {
    constexpr float kStopShort = 0.02F;
    const float radius = Data().ballRadius;
    // One step of the grid is a ball's diameter, which puts row 1, column 0 exactly on the contact
    // position.
    const Vec3 back = Normalized(ballPos - AtHeight(aimPoint, radius)) * (2 * radius);
    const Vec3 side = Turned(back, 90);
    const Vec3 ghost = ballPos + back;
    for (int row = minhunit; row <= maxhunit; ++row) {
        // The spot in line with the pocket first, then outwards on one side, then on the other.
        for (int index = 0; index <= 2 * row; ++index) {
            // In row 2 the indices 0 to 4 give the columns 0, -1, -2, 1 and 2.
            const int column = index <= row ? -index : index - row;
            const Vec3 spot = ballPos + back * static_cast<float>(row) + side * static_cast<float>(column);
            if (IsSpotUsable(spot, ghost, radius, kStopShort)) {
                mainPos = spot;
                // The first row's middle is the ghost position itself.
                cueDir = Normalized(row == 1 && column == 0 ? -back : ghost - spot);
                return true;
            }
        }
    }
    return false;
}

void CueAI::tryExpandAim(TargetToHole& shot, float angle) const {
    constexpr float kSlack = 0.1F;
    const CueControllerData& data = Data();
    const Vec3 ball = shot.targetbc->Position();
    const Vec3 path = Normalized(shot.target->Position() - ball);
    const auto room = [&](float turn) {
        // Moves the contact position round the ball by the whole turn and looks for something in
        // the way. The slightly smaller sphere keeps the object ball, which it would just touch,
        // from counting.
        const Vec3 ghost = ball - Turned(path, turn) * (2 * data.ballRadius);
        return Physics::CheckSphere(ghost, data.ballRadius - kSlack, data.wallAndBallMask) ? 0 : turn;
    };
    // Each side is open in full or not at all: with an angle of 3 and the positive side blocked,
    // the turn is drawn between -3 and 0. With both blocked, the aim stays exact.
    shot.cueDir = Turned(shot.cueDir, Random::Range(room(-angle), room(angle)));
}

void CueAI::OnShotCuePower(float RoadDis) {
    constexpr float kPercentPerUnit = 3.5F;
    // A road of 10 at a cut of 15 degrees gives (35 + 15) / 100 = 0.5. The result is not limited
    // here: a road of 20 at 40 degrees gives 1.1. `cueAngle` must be set beforehand.
    cuePercent = (RoadDis * kPercentPerUnit + cueAngle) / 100;
}

} // namespace Game
