/*
 * Moves, scales, turns and shakes scene objects with tweens built on `To` and `Progress`. The
 * start is read when the tween begins, not when it is made, so a tween in a sequence carries on
 * from where the earlier ones left the target. What the begin step finds out reaches the per-frame
 * step through shared pointers, because the two are separate lambdas with their own captures. The
 * target is also the owner, so the tween ends with it.
 */
#include "engine/core/Tween.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numbers>

namespace engine::tween {
namespace {

using Getter = Vec3 (*)(const SceneObject&);
using Setter = void (SceneObject::*)(Vec3);

Vec3 PositionOf(const SceneObject& object) {
    return object.Position();
}

Vec3 LocalPositionOf(const SceneObject& object) {
    return object.LocalPosition();
}

Tween Property(const Ref<SceneObject>& target, Getter get, Setter set, Vec3 to, float seconds) {
    return To(
        target, [=] { return get(*target); }, [=](Vec3 value) { ((*target).*set)(value); }, to, seconds);
}

/// Points on the Catmull-Rom spline through `corners`, close enough to be joined by straight lines.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& corners) {
    constexpr int kPointsPerSpan = 10;
    // `corners` must not be empty; `Lay` sees to that by putting the start in front.
    std::vector<Vec3> points{corners.front()};
    for (std::size_t index = 0; index + 1 < corners.size(); ++index) {
        // The first and last corner stand in for the neighbours they lack.
        const Vec3 before = corners[index > 0 ? index - 1 : 0];
        const Vec3 from = corners[index];
        const Vec3 to = corners[index + 1];
        const Vec3 after = corners[std::min(index + 2, corners.size() - 1)];
        const Vec3 leaving = (to - before) / 2.0F;
        const Vec3 arriving = (after - from) / 2.0F;
        // Starts at 1, since step 0 would repeat the end of the span before. Three corners give 1
        // + 2 * 10 = 21 points.
        for (int step = 1; step <= kPointsPerSpan; ++step) {
            const float t = static_cast<float>(step) / kPointsPerSpan;
            points.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                             t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    return points;
}

struct Track {
    void Lay(Vec3 start, PathShape shape) {
        if (points.empty() || points.front() != start) {
            points.insert(points.begin(), start);
        }
        if (shape == PathShape::Smooth) {
            points = Smoothed(points);
        }
        // One entry per point, never falling. Points (0,0,0), (3,0,0) and (3,4,0) give 0, 3 and 7.
        distances = {0};
        for (std::size_t index = 1; index < points.size(); ++index) {
            distances.push_back(distances.back() + glm::distance(points[index - 1], points[index]));
        }
    }

    Vec3 At(float t) const {
        const float distance = Clamp01(t) * distances.back();
        // Finds the first point that lies strictly beyond `distance`, so the division below is
        // never by 0, even where points coincide. On distances 0, 3 and 7, t = 0.5 gives 3.5, so
        // `next` is 2 and `along` is 0.5 / 4 = 0.125. At the track's end there is no such point.
        const auto next =
            static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == points.size()) {
            return points.back();
        }
        const float along = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        return glm::mix(points[next - 1], points[next], along);
    }

    std::vector<Vec3> points;
    std::vector<float> distances; ///< Of each point, along the track.
};

Tween Follow(const Ref<SceneObject>& target, Getter get, Setter set, std::vector<Vec3> points, float seconds,
             PathShape shape) {
    const auto track = std::make_shared<Track>();
    track->points = std::move(points);
    return Progress(
        target, seconds, [=](float t) { ((*target).*set)(track->At(t)); },
        [=] { track->Lay(get(*target), shape); });
}

} // namespace

Tween Move(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    return Property(target, PositionOf, &SceneObject::SetPosition, to, seconds);
}

Tween LocalMove(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    return Property(target, LocalPositionOf, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Scale(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    const Getter scaleOf = [](const SceneObject& object) { return object.LocalScale(); };
    return Property(target, scaleOf, &SceneObject::SetLocalScale, to, seconds);
}

Tween LocalRotate(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    const auto nearestStart = [=] {
        const Vec3 from = target->LocalEuler();
        // Shifts the start by whole turns rather than the goal: from 350 to 10 the difference is
        // 20, so the tween runs from -10 up to 10.
        return to - Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    };
    return To(target, nearestStart, [=](Vec3 angles) { target->SetLocalEuler(angles); }, to, seconds);
}

Tween Path(const Ref<SceneObject>& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Follow(target, PositionOf, &SceneObject::SetPosition, std::move(points), seconds, shape);
}

Tween LocalPath(const Ref<SceneObject>& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Follow(target, LocalPositionOf, &SceneObject::SetLocalPosition, std::move(points), seconds, shape);
}

Tween ShakeRotation(const Ref<SceneObject>& target, Vec3 degrees, float seconds, int swings,
                    float randomness) {
    const auto rest = std::make_shared<Quat>(kNoRotation);
    // How far each swing reaches along `degrees`: the cosine of how far it has turned off its course.
    const auto reaches = std::make_shared<std::vector<float>>();
    const auto begin = [=] {
        *rest = target->LocalRotation();
        reaches->clear();
        float turn = 0;
        for (int swing = 0; swing < swings; ++swing) {
            if (randomness > 0) {
                // The turns add up from swing to swing. At 60 degrees off course a swing reaches
                // half as far; past 90 the cosine is negative and flips its side.
                turn += Random::Range(-randomness, randomness);
            }
            reaches->push_back(std::cos(glm::radians(turn)));
        }
    };
    const auto rock = [=](float t) {
        const float turns = t * static_cast<float>(swings);
        // At t = 1 `turns` equals `swings`, one past the last index, so it is held back. `swings`
        // must be at least 1.
        const auto current = static_cast<std::size_t>(std::clamp(static_cast<int>(turns), 0, swings - 1));
        const float reach = current < reaches->size() ? (*reaches)[current] : 1;
        // The sine changes sign with each swing, and 1 - t fades it out. With 4 swings, t = 0.375
        // and full reach, `turns` is 1.5, the sine -1, and the target stands at -0.625 of
        // `degrees`.
        const float swing = std::sin(turns * std::numbers::pi_v<float>) * reach;
        target->SetLocalRotation(*rest * FromEuler(degrees * swing * (1 - t)));
    };
    // The default ease would crowd the swings into the beginning.
    return Progress(target, seconds, rock, begin).SetEase(Ease::Linear);
}

} // namespace engine::tween
