#pragma once

#include "engine/physics/Physics.h"
#include "framework/Prelude.h"
#include "table/BallType.h"
#include "table/balls/BodyInitializer.h"
#include "table/balls/PooledEffect.h"

#include <memory>
#include <vector>

namespace Game {

class BallController;
class CueController;
class CueControllerData;
class HolleController;

using BallList = std::vector<Ref<BallController>>;
/// The table's own list of the balls in play: it goes on changing after it was handed out.
using SharedBallList = std::shared_ptr<const BallList>;

/// One ball. The solver rolls it, except that the cue ball's first contact is steered along the predicted
/// lines and that a slow ball is eased to rest.
class BallController : public EngineComponent {
public:
    /// The ball that a cast met, if it met one.
    static Ref<BallController> Of(const std::optional<RaycastHit>& hit);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    /// After the cue's stroke and before the bodies are handed out.
    int ExecutionOrder() const override { return 1; }
    void OnPhysicsStep() override;
    void OnFrame() override;

    Vec3 Position() const { return transform()->Position(); }
    /// Carries the ball, with its shadow, to a point in the world.
    void MoveTo(Vec3 position);

    /// Null while the ball rests.
    RigidBody* body() const;
    bool IsSleeping() const;

    /// The cue has reached the cue ball.
    void ShotBall();

    /// They make the collider a trigger, and solid again.
    void FixedColliderRadius() { sCollider->isTrigger = true; }
    void ResetColliderRadius() { sCollider->isTrigger = false; }

    /// `level` runs from 0 to 1; `targetName` is the layer of what was hit.
    void OnPlayBallAudio(float level, std::string_view targetName) const;
    void UpdateShadow() const;

    /// The mark of the next ball in sequence, and that of a ball that may be potted.
    void PlayEff(std::string_view path, Vec3 position) { curDoublEff.Play(path, position); }
    void ClearEff() { curDoublEff.Clear(); }
    void PlayTargetEff(std::string_view path, Vec3 position) { curTargetEff.Play(path, position); }
    void ClearTargetEff() { curTargetEff.Clear(); }

    /// The way into a pocket: choose it, leave the table, drop, vanish.
    /// The length of the pocket's way in is not needed: the drop follows its points at one pace.
    void OnSetHoleSpline(float lenght, int holleId);
    void OnCheckHolle();
    void AnimationInHole();
    /// The ball vanishes as its drop ends, with nothing left to do here.
    void AnimationInHoleEnd() {}
    void OnBallsOut();

    /// Returns a pocketed ball to the table. The caller sets its position.
    void AwakeBall();

    bool isMain = false;
    bool isBlack = false;
    int ballType = BallType::pure;
    int id = 0;
    bool ballIsOut = false; ///< It has dropped into a pocket.
    bool inMove = false;    ///< A shot is being played out.
    float InHodeSpeed = 0;  ///< As a share of the top speed, it shortens the drop's one second.
    Ref<SceneObject> ballShadow;
    Ref<CueController> cueController;
    Ref<HolleController> holleController;
    Ref<BodyInitializer> bodyInitializer;
    PooledEffect curDoublEff;
    PooledEffect curTargetEff;

private:
    /// The fall into a pocket. The ball plays it itself, so that a pot allocates nothing while balls roll.
    struct Drop {
        Vec3 from{0};
        float seconds = 0;
        float elapsed = 0;
        bool isFalling = false;
    };

    CueControllerData& Data() const;
    Vec3 DrawnPosition() const;
    void FallOn();
    Vec3 DropPlace(float share) const;

    void OnActivate(BodyInitializer& initializer);
    void OnCollision(const Collision& collision);
    void OnFirstCushion(const Collision& collision);
    void EaseToRest(RigidBody& moving) const;

    void CheckFirstContact(const RigidBody& moving);
    void GuardRestingBalls(const RigidBody& moving);
    void GiveUpPrediction();
    void SetHitVelocity(BallController& target);
    void WaitToCheckCurrentHitBall(BodyInitializer& initializer);
    void CheckTargetBallHitSpeed();
    void CheckMainBallHitSpeed();

    Ref<SphereCollider> sCollider;
    Vec3 checkAngularVelocity{0}; ///< The spin that the shot gave.
    Drop m_Drop;
};

} // namespace Game
