/*
 * Flies a star along an arc to a target, then hands it back to its pool. Play picks a random apex
 * beside the straight way, and each step of its tween places the star on a Catmull-Rom spline
 * through the start, the apex and the target. BuildCRSplinePath lengthens these points into a work
 * list that the star keeps, so that a flight need not allocate one at each step.
 */
#include "match/score/StarEff.h"

#include "engine/core/Random.h"

namespace Game {
namespace {

// The floor at zero matters when the range exceeds the value: 0.1 with a range of 0.3 would reach
// down to -0.2.
float Around(float value, float range) {
    return std::max(0.0F, Random::Range(value - range, value + range));
}

} // namespace

ENGINE_COMPONENT(StarEff);

void StarEff::BuildCRSplinePath(std::span<const Vec3> points, std::vector<Vec3>& path) {
    path.assign(points.begin(), points.end());
    if (path.size() < 2) {
        return;
    }
    // A closed path takes the point before its seam in front and repeats its first point behind; an open one
    // goes straight on at both ends.
    if (path.front() == path.back()) {
        path.insert(path.begin(), path[path.size() - 2]);
        path.push_back(path[1]);
    } else {
        // On one axis 0, 1, 3 becomes -1, 0, 1, 3, 5.
        path.insert(path.begin(), 2.0F * path[0] - path[1]);
        path.push_back(2.0F * path.back() - path[path.size() - 2]);
    }
}

Vec3 StarEff::CRSpline(std::span<const Vec3> points, float t) {
    std::vector<Vec3> path;
    return CRSpline(points, t, path);
}

Vec3 StarEff::CRSpline(std::span<const Vec3> points, float t, std::vector<Vec3>& path) {
    BuildCRSplinePath(points, path);
    // A section needs four neighbouring points, so three points, lengthened to five, give two
    // sections.
    const int sections = static_cast<int>(path.size()) - 3;
    const float along = t * static_cast<float>(sections);
    // At t = 0.75 two sections give along = 1.5, so section 1 and u = 0.5. At t = 1 the limit
    // keeps section 1 with u = 1, which lands exactly on the last point instead of reading past
    // the list.
    const int section = std::min(static_cast<int>(along), sections - 1);
    const float u = along - static_cast<float>(section);

    const Vec3 a = path[section];
    const Vec3 b = path[section + 1];
    const Vec3 c = path[section + 2];
    const Vec3 d = path[section + 3];
    const Vec3 cubic = -a + 3.0F * b - 3.0F * c + d;
    const Vec3 square = 2.0F * a - 5.0F * b + 4.0F * c - d;
    // This gives b at u = 0 and c at u = 1, so the curve passes through the given points.
    return 0.5F * ((cubic * u + square) * u + (c - a)) * u + b;
}

void StarEff::Play(Vec3 startPos_uiworld, const Ref<SceneObject>& endPos, Action onComplete, float time) {
    const Vec3 way = endPos->Position() - startPos_uiworld;
    const Vec3 betweenPos = startPos_uiworld + way * Clamp01(Around(betweenPercent, betweenPercent_range));
    const float bulge = Around(height, height_range);
    const float side = Random::Range(0, 100) < 50 ? 1 : -1;
    // Swapping x and y with one sign changed is a quarter turn: a way of (3, 4, 0) gives (-0.8,
    // 0.6, 0), which side may flip.
    const Vec3 apex = betweenPos + Normalized(Vec3(-way.y, way.x, way.z)) * side * bulge;

    const auto fly = [this, startPos_uiworld, apex, endPos](float t) {
        const std::array points{startPos_uiworld, apex, endPos->Position()};
        transform()->SetPosition(CRSpline(points, t, m_CRSpinePathTemp));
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
