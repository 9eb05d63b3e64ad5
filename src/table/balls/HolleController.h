#pragma once

#include "table/balls/BallController.h"

namespace Game {

/// A pocket. It takes any ball that enters its trigger, however fast, and reports it to the rules.
class HolleController : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override {}

    Vec3 Position() const { return transform()->Position(); }

    void OnPlaySound(float volume) const;
    void RessetBall(BallController& ballController);
    bool haveNeighbors(const Ref<HolleController>& holleController) const;

    /// A drop follows the pocket's points at one pace, so its length is never changed, and the rules hear of
    /// a ball from `RessetBall` alone: these are left empty.
    void DecreaseSplineLength() {}
    void IncreaseSplineLength() {}
    void BallInHoleCallBack(const BallController& /*ballController*/, int /*holeId*/) {}

    /// The double-score mark, the burst of a double score, and the burst of any ball. They are shown at
    /// `EffNode`, or at `position` if the pocket has none.
    void PlayEff(std::string_view path, Vec3 position) { curDoublEff.Play(path, EffectPlace(position)); }
    void PlayEff2(std::string_view path, Vec3 position) { curDoublEff2.Replay(path, EffectPlace(position)); }
    void PlayEff3(std::string_view path, Vec3 position) {
        curBallInHoleEff.Replay(path, EffectPlace(position));
    }
    void ClearEff() { curDoublEff.Clear(); }
    void ClearEff2() { curDoublEff2.Clear(); }
    void ClearEff3() { curBallInHoleEff.Clear(); }

    int id = 1;
    float splineLungth = 0;
    float splineCurrentLungth = 0; ///< Handed to a ball that drops, which has no use for it.
    Ref<CueController> cueController;
    std::vector<Vec3> Pos; ///< The path of the drop, in the world.
    PooledEffect curDoublEff;
    PooledEffect curDoublEff2;
    PooledEffect curBallInHoleEff;

private:
    void OnTriggerEnter(Collider& other);
    Vec3 EffectPlace(Vec3 fallback) const { return EffNode ? EffNode->Position() : fallback; }

    Ref<SceneObject> EffNode;
    std::vector<Ref<SceneObject>> paths;
    std::vector<Ref<HolleController>> neighbors;
};

} // namespace Game
