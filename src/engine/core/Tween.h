#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace detail {

class TweenState;

void AdvanceTweens();
void DropAllTweens();

} // namespace detail

enum class Loop { Restart, Yoyo };

inline constexpr int kForever = -1;

/// A change over time, or a sequence of them. It starts by itself in this frame's tween phase, or the next
/// one's, and ends with its owner. This is a handle: it may be dropped, or kept after the tween has ended.
///
///     tween::LocalMove(star, target, 0.4F).SetEase(Ease::OutBack).OnComplete(this, [this] { Land(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<detail::TweenState> state) : m_State(std::move(state)) {}

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;

    /// `count` runs in all, or `kForever`.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(std::string id) const;

    /// Runs in real time, also while the game is paused. Inside a sequence, the sequence decides.
    Tween SetUnscaled(bool unscaled = true) const;

    /// The callbacks are dropped if their own owner is gone.
    Tween OnStart(Owner owner, Action action) const;
    Tween OnUpdate(Owner owner, Action action) const;
    Tween OnComplete(Owner owner, Action action) const;

    /// True until it has completed or was killed.
    bool IsActive() const;

    /// With `complete` it first jumps to its end and calls back; an endless tween just stops.
    void Kill(bool complete = false) const;

    /// These build a sequence. The tween given must be new, and fully set up; the sequence takes it over.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const; ///< Starts together with the one appended last.
    Tween Insert(float seconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float seconds, Action action) const;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<detail::TweenState> m_State;
};

namespace tween {

Tween Sequence(Owner owner);

/// The general form: `apply` gets the eased progress, and `begin` runs once before its first call.
Tween Progress(Owner owner, float seconds, std::function<void(float)> apply, Action begin = nullptr);

/// Hands `set` a float, vector or colour on its way from `from` to `to`.
template <class T, class Setter>
Tween Value(Owner owner, T from, T to, float seconds, Setter set) {
    return Progress(std::move(owner), seconds, [=](float t) mutable { set(from * (1 - t) + to * t); });
}

/// The same, from whatever `get` gives when the tween starts.
template <class Getter, class Setter, class T>
Tween To(Owner owner, Getter get, Setter set, T to, float seconds) {
    const auto from = std::make_shared<T>(to);
    return Progress(
        std::move(owner), seconds, [=](float t) mutable { set(*from * (1 - t) + to * t); },
        [=] { *from = get(); });
}

/// For anything with `Alpha()` and `SetAlpha()`.
template <class T>
Tween Alpha(const Ref<T>& target, float to, float seconds) {
    return To(
        target, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to,
        seconds);
}

/// These are owned by their target and start from where it is at the time.
Tween Move(const Ref<SceneObject>& target, Vec3 to, float seconds);
Tween LocalMove(const Ref<SceneObject>& target, Vec3 to, float seconds);
Tween Scale(const Ref<SceneObject>& target, Vec3 to, float seconds);

/// To local Euler angles, each the short way round.
Tween LocalRotate(const Ref<SceneObject>& target, Vec3 to, float seconds);

enum class PathShape { Straight, Smooth };

/// Through `points` at an even pace, in the world or in the parent's space.
Tween Path(const Ref<SceneObject>& target, std::vector<Vec3> points, float seconds, PathShape shape);
Tween LocalPath(const Ref<SceneObject>& target, std::vector<Vec3> points, float seconds, PathShape shape);

/// Rocks the target `swings` times by up to `degrees`, ever less, and leaves it as it was. Each swing heads
/// back against the one before; with `randomness`, in degrees, it turns off that course by up to as much at
/// random, and so reaches less far or even goes the same way again.
Tween ShakeRotation(const Ref<SceneObject>& target, Vec3 degrees, float seconds, int swings,
                    float randomness = 0);

/// Kills the tweens with this id, or of this owner, and returns how many there were.
int Kill(std::string_view id, bool complete = false);
int KillOwnedBy(const Owner& owner, bool complete = false);

bool IsRunning(std::string_view id);

} // namespace tween
} // namespace engine
