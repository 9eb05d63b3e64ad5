/*
 * Keeps a path as three scalar curves over a shared time and derives tangents, normals and a
 * slider's motion from them by finite differences. `SetKeys` rebuilds the curves from the
 * keyframes, and `CreateSpline` goes through it after turning node distances into times. Later
 * edits go straight to the curves and leave `m_Keys` as it was. The spline length that some of the
 * sampling compares against comes from `CreateSpline`, so it stays 0 for a path given as bare
 * keyframes.
 */
#include "table/legacy/spline/AnimationSpline.h"

#include <algorithm>

namespace Game {

AnimationSpline::AnimationSpline(WrapMode wrapMode, std::vector<SplineKeyframe> keyframes) {
    SetWrapMode(wrapMode);
    SetKeys(std::move(keyframes));
}

void AnimationSpline::SetWrapMode(WrapMode wrapMode) {
    for (KeyCurve& curve : m_Curves) {
        curve.wrapMode = wrapMode;
    }
}

void AnimationSpline::SetKeys(std::vector<SplineKeyframe> keyframes) {
    m_Keys = std::move(keyframes);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        std::vector<KeyCurve::Key>& curveKeys = m_Curves.at(axis).keys;
        curveKeys.clear();
        for (const SplineKeyframe& key : m_Keys) {
            curveKeys.push_back(
                {key.time, key.valueVector[axis], key.inTangent, key.outTangent, key.tangentMode});
        }
        // `KeyCurve` finds its place by binary search, so the keys must rise in time. Keys of
        // equal time keep the order they were given in, the same on all three axes.
        std::ranges::stable_sort(curveKeys, {}, &KeyCurve::Key::time);
    }
}

void AnimationSpline::CreateSpline(const std::vector<Ref<SceneObject>>& nodes, bool smooth, bool close) {
    std::vector<SplineKeyframe> keyframes;
    m_SplineLength = 0;
    const auto extendTo = [&](Vec3 point) {
        // The first point adds nothing, as there is no earlier one to measure from. Nodes 3 and
        // then 4 units apart get the times 0, 3 and 7.
        m_SplineLength += keyframes.empty() ? 0 : glm::distance(keyframes.back().valueVector, point);
        keyframes.emplace_back(m_SplineLength, point);
    };
    for (const Ref<SceneObject>& node : nodes) {
        extendTo(node->Position());
    }
    if (close && !nodes.empty()) {
        // The first node becomes a further key at the end, so the length includes the way back.
        extendTo(nodes.front()->Position());
    }
    SetKeys(std::move(keyframes));
    if (smooth) {
        Smooth();
    }
}

void AnimationSpline::AddKey(float time, Vec3 value) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        m_Curves.at(axis).AddKey(time, value[axis]);
    }
}

void AnimationSpline::RemoveKey(std::size_t index) {
    for (KeyCurve& curve : m_Curves) {
        curve.RemoveKey(index);
    }
}

void AnimationSpline::SmoothTangents(std::size_t index, float weight) {
    for (KeyCurve& curve : m_Curves) {
        curve.SmoothTangents(index, weight);
    }
}

void AnimationSpline::Smooth() {
    for (std::size_t index = 0; index < length(); ++index) {
        SmoothTangents(index, 0);
    }
}

Vec3 AnimationSpline::GetTangentsVector(float time, float step) const {
    return (Evaluate(time + step) - Evaluate(time)) / step;
}

Vec3 AnimationSpline::GetTangentsVector(float time, Vec3 position, float step) const {
    // With a length of 10 and a step of 0.5, time 9 compares with 9.5 ahead, while 9.8 compares
    // with 9.3 behind.
    const bool hasRoom = time + step < m_SplineLength;
    return (hasRoom ? Evaluate(time + step) - position : position - Evaluate(time - step)) / step;
}

Vec3 AnimationSpline::GetNormalVector(float time, float step) const {
    // Normalizing both tangents first removes the effect of speed, so that what remains is the
    // change of direction.
    const Vec3 turn =
        Normalized(GetTangentsVector(time + step, step)) - Normalized(GetTangentsVector(time, step));
    return Normalized(turn / step);
}

Vec3 AnimationSpline::GetNormalVector(float time, Vec3 position, float step) const {
    return Normalized(GetNormalAcceleration(time, position, step));
}

Vec3 AnimationSpline::GetNormalAcceleration(float time, Vec3 position, float step) const {
    const Vec3 here = GetTangentsVector(time, position, step);
    const Vec3 ahead = GetTangentsVector(time + step, Evaluate(time + step), step);
    return (Normalized(ahead) - Normalized(here)) / step;
}

void AnimationSpline::AnimationSlider(SceneObject& slider, float speed, float& step, Vec3& velocity,
                                      float sliderOrient, bool orientToCurve) const {
    const float stride = speed * Time::Delta();
    const float from = step;
    const Vec3 position = Evaluate(from);
    slider.SetPosition(position);
    step += sliderOrient * stride;

    const bool isAtEnd = step + stride >= m_SplineLength;
    const Vec3 moved = isAtEnd ? position - Evaluate(step - stride) : Evaluate(from + stride) - position;
    // A frame without elapsed time would otherwise divide by zero.
    velocity = Time::Delta() > 0 ? moved / Time::Delta() : Vec3(0);
    // A zero velocity has no direction to face, so the slider keeps the one it had.
    if (orientToCurve && velocity != Vec3(0)) {
        slider.SetForward(velocity);
    }
}

} // namespace Game
