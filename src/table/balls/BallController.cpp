#include "table/balls/BallController.h"

#include "table/VectorOperator.h"
#include "table/balls/HolleController.h"
#include "table/cue/CueController.h"

namespace Game {
namespace {

using namespace VectorOperator;

/// Below this share of the top speed a ball loses `kEasing` of its motion a second.
constexpr float kSlowShare = 0.03F;
constexpr float kEasing = 3.5F;
/// Covers what the cloth can add to a ball's travel within one step.
constexpr float kTravelMargin = 0.05F;
/// The cosine of the angle within which the cue ball is still on the line it was sent along.
constexpr float kOnCourse = 0.9999F;

float TravelPerStep(const RigidBody& body) {
    return glm::length(body.Velocity()) * Time::Delta();
}

Vec3 ClampLength(Vec3 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

} // namespace

ENGINE_COMPONENT(BallController);

Ref<BallController> BallController::Of(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->FindComponent<BallController>() : nullptr;
}

void BallController::Describe(Fields& fields) {
    fields("ballShadow", ballShadow);
    fields("InHodeSpeed", InHodeSpeed);
}

void BallController::OnCreated() {
    sCollider = Require<SphereCollider>();
    sCollider->OnCollisionEnter.Add(this, &BallController::OnCollision);
}

CueControllerData& BallController::Data() const {
    return cueController->Data();
}

RigidBody* BallController::body() const {
    return bodyInitializer ? bodyInitializer->body() : nullptr;
}

bool BallController::IsSleeping() const {
    const RigidBody* moving = body();
    return moving == nullptr || moving->IsSleeping();
}

void BallController::OnFrame() {
    if (m_Drop.isFalling) {
        FallOn();
    } else if (!ballIsOut && cueController) {
        UpdateShadow();
        curDoublEff.MoveTo(Position());
    }
}

Vec3 BallController::DrawnPosition() const {
    const RigidBody* moving = body();
    return moving != nullptr ? moving->DrawnPosition() : Position();
}

void BallController::UpdateShadow() const {
    if (ballShadow) {
        ballShadow->SetPosition(DrawnPosition() - kUp * Data().ballRadius);
    }
}

void BallController::MoveTo(Vec3 position) {
    transform()->SetPosition(position);
    UpdateShadow();
}

void BallController::OnPlayBallAudio(float level, std::string_view targetName) const {
    const CueControllerData& data = Data();
    CueController::PlaySound(targetName == kBallLayer ? ClipForLevel(data.ballClips, level) : data.edgeClip);
}

void BallController::ShotBall() {
    bodyInitializer->OnActivate.Add(this, &BallController::OnActivate);
    // Asked for now, as nothing is allocated once the balls are moving.
    for (const Ref<BallController>& ball : Data().ballControllers) {
        ball->bodyInitializer->OnActivate.Add(this, &BallController::WaitToCheckCurrentHitBall);
    }
    cueController->ActiveMainBall_AndTargetBall();
    Data().SetCueAction();
}

void BallController::OnActivate(BodyInitializer& initializer) {
    const CueControllerData& data = Data();
    cueController->OnPlayCueSound(data.SpeedLevel(data.ballShotVelocity));

    RigidBody& moving = *initializer.body();
    moving.SetVelocity(ClampLength(data.ballShotVelocity, data.ballMaxVelocity));
    moving.SetAngularVelocity(data.ballShotAngularVelocity);
    moving.AddTorqueImpulse(data.ballShotAngularVelocity * moving.mass);
    checkAngularVelocity = data.ballShotAngularVelocity;
    initializer.OnActivate.Remove(this, &BallController::OnActivate);

    // The body moves in this very step, and a ball may lie within that step's travel.
    CheckFirstContact(moving);
}

void BallController::OnPhysicsStep() {
    RigidBody* moving = body();
    if (moving == nullptr || !cueController || ballIsOut) {
        return;
    }
    if (isMain && !Data().allIsSleeping) {
        CheckFirstContact(*moving);
    }
    if (inMove) {
        EaseToRest(*moving);
    }
}

void BallController::EaseToRest(RigidBody& moving) const {
    if (Data().SpeedLevel(moving.Velocity()) < kSlowShare) {
        const float kept = 1 - Time::Delta() * kEasing;
        moving.SetVelocity(moving.Velocity() * kept);
        moving.SetAngularVelocity(moving.AngularVelocity() * kept);
    }
}

void BallController::CheckFirstContact(const RigidBody& moving) {
    CueControllerData& data = Data();
    if (data.inRoundFirstTouch) {
        return;
    }
    const Ref<BallController> target = data.currentHitBallController;
    if (!target || glm::distance(Position(), target->Position()) - TravelPerStep(moving) > data.hitDistance) {
        GuardRestingBalls(moving);
        return;
    }
    SetHitVelocity(*target);
    OnPlayBallAudio(data.SpeedLevel(data.ballHitVelocity), kBallLayer);
    cueController->OnBallHitEnter(*this, target, kBallLayer);
    data.firstHitBall = target;
}

/// Resting balls are only triggers, and so is a cue ball on its way to a predicted contact. This turns
/// them solid before one could pass through another.
void BallController::GuardRestingBalls(const RigidBody& moving) {
    const CueControllerData& data = Data();
    if (sCollider->isTrigger) {
        const Ray course{Position(), Normalized(moving.Velocity())};
        const Ref<BallController> ahead =
            Of(Physics::SphereCast(course, data.ballRadius, kCastReach, data.wallAndBallMask));
        // A cast is blind to a ball that it starts inside.
        if (ahead != data.currentHitBallController ||
            Physics::CheckSphere(course.origin, data.ballRadius, data.ballMask)) {
            GiveUpPrediction();
        }
        return;
    }
    const float reach = data.hitDistance + TravelPerStep(moving) + kTravelMargin;
    const bool isNearRestingBall = std::ranges::any_of(data.ballControllers, [&](const auto& ball) {
        return ball->body() == nullptr && glm::distance(Position(), ball->Position()) <= reach;
    });
    if (isNearRestingBall) {
        cueController->ActiveOther({id});
    }
}

/// Leaves the rest of the shot to the solver.
void BallController::GiveUpPrediction() {
    Data().currentHitBallController = nullptr;
    Data().inRoundFirstTouchWall = true;
    ResetColliderRadius();
    cueController->ActiveOther({id});
}

void BallController::SetHitVelocity(BallController& target) {
    CueControllerData& data = Data();
    cueController->ActiveOther({id});
    data.inRoundFirstTouch = true;
    data.ballHitVelocity = body()->Velocity();

    // The contact was seen up to a step ahead. The paths must part where the balls really touch.
    const Ray course{Position(), Normalized(data.ballHitVelocity)};
    const std::optional<RaycastHit> hit =
        Physics::SphereCast(course, data.ballRadius, kCastReach, data.wallAndBallMask);
    if (Of(hit) == &target) {
        transform()->SetPosition(course.origin + course.direction * hit->distance);
    }

    CheckMainBallHitSpeed();
    if (target.body() != nullptr) {
        CheckTargetBallHitSpeed();
    }
}

/// A struck ball that had no body yet is sent on its way as soon as it gets one.
void BallController::WaitToCheckCurrentHitBall(BodyInitializer& initializer) {
    const Ref<BallController>& target = Data().currentHitBallController;
    if (Data().inRoundFirstTouch && target && target->bodyInitializer == &initializer) {
        CheckTargetBallHitSpeed();
    }
}

void BallController::CheckTargetBallHitSpeed() {
    CueControllerData& data = Data();
    const float arrival = glm::length(data.ballHitVelocity);
    const Vec3 velocity = data.hitBallVelocity * (arrival / glm::length(data.ballShotVelocity));
    // A bank shot is planned at a fixed speed, which may be more than the cue ball has to give.
    data.currentHitBallController->body()->SetVelocity(ClampLength(velocity, arrival));
    data.currentHitBallController = nullptr;
}

void BallController::CheckMainBallHitSpeed() {
    const CueControllerData& data = Data();
    ResetColliderRadius();
    const float speed = glm::length(body()->Velocity());
    const Vec3 fromSpin = getPerpendicularXZ(getProjectXZ(checkAngularVelocity, false)) * data.ballRadius *
                          data.ballVelocityCurve.Evaluate(data.cueForceValue);
    const Vec3 velocity = (data.secondVelocity + fromSpin) * (speed / glm::length(data.ballShotVelocity));
    body()->SetVelocity(ClampLength(velocity, speed));
}

void BallController::OnCollision(const Collision& collision) {
    if (!cueController) {
        return;
    }
    CueControllerData& data = Data();
    const bool isWall = collision.other.IsOn(data.wallMask);
    if (!isWall && !collision.other.IsOn(data.ballMask)) {
        return;
    }
    const std::string_view layerName = isWall ? kWallLayer : kBallLayer;
    cueController->OnBallHitEnter(*this, collision.other.FindComponent<BallController>(), layerName);
    OnPlayBallAudio(data.SpeedLevel(collision.relativeVelocity), layerName);

    if (!isMain || ballIsOut || data.inRoundFirstTouch) {
        return;
    }
    if (!isWall) {
        data.inRoundFirstTouch = true;
        GiveUpPrediction();
    } else if (!data.inRoundFirstTouchWall) {
        OnFirstCushion(collision);
    }
}

void BallController::OnFirstCushion(const Collision& collision) {
    CueControllerData& data = Data();
    const float course = glm::dot(Normalized(collision.relativeVelocity), Normalized(data.ballShotVelocity));
    if (course < kOnCourse || !collision.isLatest) {
        GiveUpPrediction();
        return;
    }

    // The ball leaves along the drawn rebound, whatever side spin it carries; the spin bites at the
    // cushions after this one.
    data.inRoundFirstTouchWall = true;
    CheckMainBallHitSpeed();

    if (std::exchange(data.isHavReboundTarget, false)) {
        data.secondVelocity = data.rebound_secondVelocity;
        data.hitBallVelocity = data.rebound_hitBallVelocity;
        data.currentHitBallController = data.rebound_HitBallController;
    } else {
        cueController->ActiveOther({id});
    }
}

void BallController::OnSetHoleSpline(float /*lenght*/, int holleId) {
    holleController = cueController->GetHoleById(holleId);
}

void BallController::OnCheckHolle() {
    if (ballShadow) {
        ballShadow->SetActive(false);
    }
    ClearEff();
    sCollider->SetEnabled(false);
    if (!isMain) {
        std::erase(Data().ballControllers, this);
    }
}

void BallController::AnimationInHole() {
    m_Drop = {
        .from = Position(), .seconds = 1 - Clamp01(InHodeSpeed / Data().ballMaxVelocity), .isFalling = true};
}

void BallController::FallOn() {
    m_Drop.elapsed += Time::Delta();
    const bool isDown = m_Drop.elapsed >= m_Drop.seconds;
    transform()->SetPosition(DropPlace(isDown ? 1 : m_Drop.elapsed / m_Drop.seconds));
    if (isDown) {
        m_Drop.isFalling = false;
        OnBallsOut();
    }
}

/// Straight from where the ball entered through the pocket's points, at an even pace along the way.
Vec3 BallController::DropPlace(float share) const {
    const std::vector<Vec3>& points = holleController->Pos;
    float length = 0;
    Vec3 corner = m_Drop.from;
    for (const Vec3& next : points) {
        length += glm::distance(corner, next);
        corner = next;
    }
    float left = Eased(Ease::OutCubic, share) * length;
    corner = m_Drop.from;
    for (const Vec3& next : points) {
        const float span = glm::distance(corner, next);
        if (span > 0 && left <= span) {
            return glm::mix(corner, next, left / span);
        }
        left -= span;
        corner = next;
    }
    return corner;
}

void BallController::OnBallsOut() {
    if (ballIsOut) {
        bodyInitializer->DeActivate();
        sceneObject()->SetActive(false);
        SetEnabled(isMain);
    }
}

void BallController::AwakeBall() {
    bodyInitializer->DeActivate();
    m_Drop.isFalling = false;
    tween::KillOwnedBy(transform());
    if (ballShadow) {
        ballShadow->SetActive(true);
    }
    ballIsOut = false;
    sCollider->SetEnabled(true);
    SetEnabled(true);
    sceneObject()->SetActive(true);

    BallList& onTable = Data().ballControllers;
    if (std::find(onTable.begin(), onTable.end(), this) == onTable.end()) {
        onTable.emplace_back(this);
    }
    UpdateShadow();
}

} // namespace Game
