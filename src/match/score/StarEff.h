#pragma once

#include "framework/pools/IPoolObject.h"

namespace Game {

/// A pooled star that flies on an arc to the score bar, and returns to its pool on arrival.
class StarEff final : public EngineComponent, public IPoolObject {
public:
    /// The point at `t`, from 0 to 1, of the Catmull-Rom spline through two points or more. `path` is the
    /// work list, which a caller may keep from one call to the next.
    static Vec3 CRSpline(std::span<const Vec3> points, float t, std::vector<Vec3>& path);
    static Vec3 CRSpline(std::span<const Vec3> points, float t);

    /// The points with one more at either end, as the spline needs them.
    static void BuildCRSplinePath(std::span<const Vec3> points, std::vector<Vec3>& path);

    /// The star follows `endPos` if that moves.
    void Play(Vec3 startPos_uiworld, const Ref<SceneObject>& endPos, Action onComplete, float time);
    void PutBack();

    /// To be called after the star is moved under another parent. The interface finds every widget's panel
    /// again whenever the hierarchy changes, so the star has nothing to renew.
    void ParentHasChanged() {}

    void OnSpawn() override {}
    void OnUnspawn() override {}
    int PreInitCountInPool() const override { return 5; }
    int IncreaseCountInPool() const override { return 1; }
    int MaxCountInPool() const override { return -1; }
    Ref<SceneObject> AttachedSceneObject() const override { return sceneObject(); }

    void Describe(Fields& fields) override;

    /// How far along the way the arc is widest, and how wide; each varies by its range either way.
    float betweenPercent = 0.5F;
    float betweenPercent_range = 0.1F;
    float height = 0.1F;
    float height_range = 0.1F;

private:
    Tween m_MoveTween;
    std::vector<Vec3> m_CRSpinePathTemp;
};

} // namespace Game
