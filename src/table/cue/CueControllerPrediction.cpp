/*
 * Predicts where the cue ball will go and draws that prediction. A sphere cast along the cue's
 * level aim direction finds the first wall or ball, and the contact gives the cue ball's centre at
 * impact. Launch velocity and spin come from force and hit point, and the velocities after impact
 * from that launch. Results pass through Data() and firstHit, so CalculateSphereCast has to run
 * before CalculateBallVelocity, and DrawAmiLine relies on the sphere position and velocities
 * stored by then.
 */
#include "table/cue/CueController.h"

#include "table/GameResponse.h"
#include "table/VectorOperator.h"

namespace Game {
namespace {

using namespace VectorOperator;

constexpr float kSpinPerForceSquared = 350;
/// A predicted path is at least this many radii long, so that it shows beyond the ball.
constexpr float kShortestPathRadii = 0.99F;

} // namespace

Vec3 CueController::AimDirection() const {
    return Normalized(getProjectXZ(Data().cuePivot->Forward(), false));
}

// A radii of 1 casts a full-sized ball, and slightly less lets the aim slip past something it
// would barely graze. The mask leaves out the cue ball's own layer, so the cast cannot stop on the
// ball being played.
std::optional<RaycastHit> CueController::CastAim(float radii) const {
    const CueControllerData& data = Data();
    return Physics::SphereCast({data.cuePivot->Position(), AimDirection()}, radii * data.ballRadius,
                               kCastReach, data.wallAndBallMask);
}

// One radius along the normal from the contact lies the cue ball's centre: with radius 0.5,
// contact x = 2 and normal x = -1 the result is x = 1.5.
Vec3 CueController::GhostAt(const RaycastHit& hit) const {
    return hit.point + hit.normal * Data().ballRadius;
}

void CueController::CalculateHitBall(Ref<BallController>& hitbc, Vec3& collisionPos) const {
    const std::optional<RaycastHit> hit = CastAim(ballRadius_factor);
    hitbc = BallController::Of(hit);
    collisionPos = hit ? GhostAt(*hit) : Vec3(0);
}

void CueController::CalculateSphereCast() {
    CueControllerData& data = Data();
    firstHit = CastAim(ballRadius_factor);
    data.currentHitBallController = BallController::Of(firstHit);
    // On a miss the sphere stays where the last contact put it.
    if (firstHit) {
        data.collisionSphere->SetPosition(GhostAt(*firstHit));
    } else {
        Log::Info("没有碰到任何东西");
    }
}

void CueController::CalculateLaunch(float speed) {
    CueControllerData& data = Data();
    data.ballVelocityOrient = AimDirection();
    data.ballShotVelocity = data.ballVelocityOrient * speed;

    // Only the stronger of side spin and top or back spin is played.
    Vec2& hitPoint = data.rotationDisplacement;
    (std::abs(hitPoint.x) > std::abs(hitPoint.y) ? hitPoint.y : hitPoint.x) = 0;
    // Side spin turns about the cue's up axis, top or back spin about its right axis. hitPoint is
    // a reference, so the weaker part is cleared in Data() as well; at a tie x is cleared.
    const Vec3 axis =
        data.cuePivot->Right() * std::clamp(hitPoint.y, -1.0F, 1.0F) - data.cuePivot->Up() * hitPoint.x;
    const float force = data.cueForceValue;
    // Spin grows with the square of the force: with the curve at 1 and a unit axis, force 0.5
    // gives 0.25 * 350 = 87.5.
    data.ballShotAngularVelocity =
        axis * (data.ballAngularVelocityCurve.Evaluate(force) * force * force * kSpinPerForceSquared);
}

void CueController::CalculateBallVelocity() {
    CueControllerData& data = Data();
    CalculateLaunch(data.ballMaxVelocity * data.cueForceValue);
    const Vec3 normal = firstHit ? firstHit->normal : Vec3(0);
    const ContactVelocities after = data.currentHitBallController
                                        ? SplitAtBall(data.ballShotVelocity, normal)
                                        : ContactVelocities{.moving = Mirror(data.ballShotVelocity, normal)};
    data.secondVelocity = after.moving;
    data.hitBallVelocity = after.struck;
}

void CueController::setAfterReboundBallVelocity(Vec3 currentVelocity, Vec3 hitNormal) {
    CueControllerData& data = Data();
    const ContactVelocities after = SplitAtBall(currentVelocity, hitNormal);
    data.rebound_secondVelocity = after.moving;
    data.rebound_hitBallVelocity = after.struck;
    data.isHavReboundTarget = true;
}

void CueController::DrawAmiLine() {
    const CueControllerData& data = Data();
    const float radius = data.ballRadius;
    const Vec3 cueBall = data.ballController->Position();
    const Vec3 ghost = data.collisionSphere->Position();
    // With a share of 0.5, a line length of 4 and a radius of 0.5 the path is 2 + 0.495 = 2.495
    // long.
    const auto pathLength = [&](float share) {
        return share * data.ballLineLength + kShortestPathRadii * radius;
    };

    IBallAimData& aim = m_AimData;
    aim.HasLine_SrcArm = true;
    aim.LineStart_SrcArm = cueBall + Normalized(ghost - cueBall) * radius;
    aim.LineEnd_SrcArm = ghost;
    aim.HasCircle = true;
    aim.CirclePos = ghost;
    aim.CircleRadius = radius;

    const BallController* ball = data.currentHitBallController.Get();
    const bool isForbidden = ball != nullptr && !IsTargetBall(ball->id);
    aim.style = isForbidden ? BallAimStyle::Warning : BallAimStyle::Normal;
    aim.HasLine_SrcBall = !isForbidden;
    aim.HasLine_CollideBall = ball != nullptr && !isForbidden;
    if (aim.HasLine_SrcBall) {
        aim.LineStart_SrcBall = ghost;
        aim.LineEnd_SrcBall =
            ghost + Normalized(data.secondVelocity) * pathLength(data.SpeedLevel(data.secondVelocity));
    }
    if (aim.HasLine_CollideBall) {
        const Vec3 away = Normalized(ball->Position() - ghost);
        aim.LineStart_CollideBall = ball->Position() + away * radius;
        // A full hit sends the ball along the cue and gets the longest line; a cut of 60 degrees
        // has a dot product of 0.5 and gets half of ballLineLength.
        aim.LineEnd_CollideBall =
            aim.LineStart_CollideBall + away * pathLength(std::abs(glm::dot(away, data.cuePivot->Forward())));
        aim.LineColor_CollideBall = IBallAimData::GetBallColor(ball->id);
    }
    Facade().OnDrawLineAndSphere(aim);
}

Ref<BallController> CueController::CalculateSightLength() {
    constexpr float kThinRadii = 0.99F;
    CueControllerData& data = Data();
    if (data.allIsSleeping) {
        transform()->SetPosition(data.ballController->Position());
    }
    const std::optional<RaycastHit> hit = CastAim(kThinRadii);
    if (hit) {
        data.collisionSphere->SetPosition(GhostAt(*hit));
        data.LineOfSightLength = glm::distance(GhostAt(*hit), data.ballController->Position());
    }
    return BallController::Of(hit);
}

bool CueController::CalculateBallShot() {
    constexpr float kLeastKeptBySpin = 0.75F;
    constexpr float kLookAheadRadii = 20;
    CueControllerData& data = Data();
    // Has to be read before CalculateLaunch clears the weaker component. A hit point at (0.06,
    // 0.08) is 0.1 from the centre and keeps 0.9 of the speed; from 0.25 outwards the share stays
    // at 0.75.
    const float kept = std::clamp(1 - glm::length(data.rotationDisplacement), kLeastKeptBySpin, 1.0F);
    CalculateLaunch(data.ballMaxVelocity * data.cueForceValue * kept);
    const std::optional<RaycastHit> hit = CastAim(1);
    // The launch velocities are already stored at this point, even though the shot is reported as
    // hitting nothing.
    if (!hit) {
        return false;
    }
    data.collisionSphere->SetPosition(GhostAt(*hit));
    data.secondVelocity =
        getBallVelocity(data.ballRadius, data.ballShotVelocity, GhostAt(*hit), data.wallAndBallMask,
                        kLookAheadRadii * data.ballRadius, data.hitBallVelocity, data.hitCollider);
    data.currentHitBallController =
        data.hitCollider ? data.hitCollider->FindComponent<BallController>() : nullptr;
    return true;
}

} // namespace Game
