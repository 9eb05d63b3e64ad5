#pragma once

#include "framework/Prelude.h"
#include "table/legacy/spline/KeyCurve.h"

namespace Game {

struct SplineKeyframe {
    SplineKeyframe(float at, Vec3 value, float in = 0, float out = 0)
        : time(at), valueVector(value), inTangent(in), outTangent(out) {}
    SplineKeyframe(float at, float x, float y, float z, float in = 0, float out = 0)
        : SplineKeyframe(at, Vec3(x, y, z), in, out) {}

    float valueX() const { return valueVector.x; }
    float valueY() const { return valueVector.y; }
    float valueZ() const { return valueVector.z; }

    float time;
    Vec3 valueVector;
    float inTangent; ///< The same for all three axes.
    float outTangent;
    int tangentMode = 0;
};

/// A path through space, as one curve for each axis.
class AnimationSpline {
public:
    explicit AnimationSpline(WrapMode wrapMode, std::vector<SplineKeyframe> keyframes = {});

    void SetWrapMode(WrapMode wrapMode);
    void SetKeys(std::vector<SplineKeyframe> keyframes);

    /// Runs through the nodes, and back to the first if `close`. Its time is the distance from node to node.
    void CreateSpline(const std::vector<Ref<SceneObject>>& nodes, bool smooth, bool close);

    /// These change the curves; `keys` stays what was last set.
    void AddKey(float time, Vec3 value);
    void AddKey(float time, float x, float y, float z) { AddKey(time, Vec3(x, y, z)); }
    void AddKey(const SplineKeyframe& key) { AddKey(key.time, key.valueVector); }
    void RemoveKey(std::size_t index);
    void SmoothTangents(std::size_t index, float weight);
    void Smooth();

    Vec3 Evaluate(float time) const { return {EvaluateX(time), EvaluateY(time), EvaluateZ(time)}; }
    float EvaluateX(float time) const { return curveX().Evaluate(time); }
    float EvaluateY(float time) const { return curveY().Evaluate(time); }
    float EvaluateZ(float time) const { return curveZ().Evaluate(time); }

    /// Differences over `step`. Given the `position` at `time`, they look back instead near the end.
    Vec3 GetTangentsVector(float time, float step) const;
    Vec3 GetTangentsVector(float time, Vec3 position, float step) const;

    /// Towards the inside of the bend: as a direction, and with the bend's sharpness as its length.
    Vec3 GetNormalVector(float time, float step) const;
    Vec3 GetNormalVector(float time, Vec3 position, float step) const;
    Vec3 GetNormalAcceleration(float time, Vec3 position, float step) const;

    /// Call once a frame to carry `slider` along: it is put at `step`, which then moves on by `speed`,
    /// forwards or backwards as `sliderOrient` is 1 or -1.
    void AnimationSlider(SceneObject& slider, float speed, float& step, Vec3& velocity, float sliderOrient,
                         bool orientToCurve) const;

    const KeyCurve& curveX() const { return m_Curves[0]; }
    const KeyCurve& curveY() const { return m_Curves[1]; }
    const KeyCurve& curveZ() const { return m_Curves[2]; }
    const std::vector<SplineKeyframe>& keys() const { return m_Keys; }
    std::size_t length() const { return m_Keys.size(); }
    float splineLength() const { return m_SplineLength; }         ///< Set by `CreateSpline`.
    float parabolaDistance() const { return m_ParabolaDistance; } ///< Never set: 0.

private:
    std::array<KeyCurve, 3> m_Curves;
    std::vector<SplineKeyframe> m_Keys;
    float m_SplineLength = 0;
    float m_ParabolaDistance = 0;
};

} // namespace Game
