#include "match/score/StarEff.h"

#include "engine/core/Random.h"

namespace Game {
namespace {

float Around(float value, float range) {
    return std::max(0.0F, Random::Range(value - range, value + range));
}

/// The spline needs one more point at either end. A closed path takes the point before its seam in front and
/// repeats its first point behind; an open one goes straight on at both ends.
Vec3 ExtendedPoint(std::span<const Vec3> points, int index) {
    const int last = static_cast<int>(points.size()) - 1;
    const bool isClosed = points.front() == points.back();
    if (index < 0) {
        return isClosed ? points[last - 1] : 2.0F * points[0] - points[1];
    }
    if (index > last) {
        return isClosed ? points[0] : 2.0F * points[last] - points[last - 1];
    }
    return points[index];
}

} // namespace

ENGINE_COMPONENT(StarEff);

Vec3 StarEff::CRSpline(std::span<const Vec3> points, float t) {
    const int sections = static_cast<int>(points.size()) - 1;
    const float along = t * static_cast<float>(sections);
    const int section = std::min(static_cast<int>(along), sections - 1);
    const float u = along - static_cast<float>(section);

    const Vec3 a = ExtendedPoint(points, section - 1);
    const Vec3 b = points[section];
    const Vec3 c = points[section + 1];
    const Vec3 d = ExtendedPoint(points, section + 2);
    const Vec3 cubic = -a + 3.0F * b - 3.0F * c + d;
    const Vec3 square = 2.0F * a - 5.0F * b + 4.0F * c - d;
    return 0.5F * ((cubic * u + square) * u + (c - a)) * u + b;
}

void StarEff::Play(Vec3 startPos_uiworld, const Ref<SceneObject>& endPos, Action onComplete, float time) {
    const Vec3 way = endPos->Position() - startPos_uiworld;
    const Vec3 betweenPos = startPos_uiworld + way * Clamp01(Around(betweenPercent, betweenPercent_range));
    const float bulge = Around(height, height_range);
    const float side = Random::Range(0, 100) < 50 ? 1 : -1;
    const Vec3 apex = betweenPos + Normalized(Vec3(-way.y, way.x, way.z)) * side * bulge;

    const auto fly = [this, startPos_uiworld, apex, endPos](float t) {
        transform()->SetPosition(CRSpline(std::array{startPos_uiworld, apex, endPos->Position()}, t));
    };
    transform()->SetPosition(startPos_uiworld);
    m_MoveTween.Kill();
    m_MoveTween = tween::Progress(this, time, fly).SetEase(Ease::InSine);
    m_MoveTween.OnComplete(this, [this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        PutBack();
    });
}

void StarEff::PutBack() {
    // A copy, since the pool drops the callback while it runs.
    if (const auto putBack = poolContext ? poolContext->putback : nullptr) {
        putBack(this);
    }
}

void StarEff::Describe(Fields& fields) {
    fields("betweenPercent", betweenPercent);
    fields("betweenPercent_range", betweenPercent_range);
    fields("height", height);
    fields("height_range", height_range);
}

} // namespace Game
