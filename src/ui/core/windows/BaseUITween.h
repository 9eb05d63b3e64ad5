#pragma once

#include "framework/behaviour/BaseBehaviour.h"

namespace Game {

/// The delayed actions and simple moves that every window has. All of them run in game time.
class BaseUITween : public BaseBehaviour {
public:
    enum class TweenType { Position, Scale };

    /// No action runs once this object is destroyed. With `dependentSelf` it is also dropped when the
    /// object is deactivated.
    RoutineHandle DelayDoAction(float delay, Action action);
    RoutineHandle DelayDoAction(float delay, bool dependentSelf, Action action);
    RoutineHandle DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Action action);

    /// Of the target's local position and scale; linear unless the curve has two keys or more.
    void MoveTo(const Ref<SceneObject>& target, Vec3 from, Vec3 to, float duration, Action onFinish = nullptr,
                Curve curve = {});
    void ScaleTo(const Ref<SceneObject>& target, Vec3 from, Vec3 to, float duration,
                 Action onFinish = nullptr, Curve curve = {});
};

} // namespace Game
