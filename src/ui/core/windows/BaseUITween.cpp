#include "ui/core/windows/BaseUITween.h"

#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr float kShortestTween = 0.0001F;

Routine Delayed(Ref<SceneObject> owner, float delay, bool waitForEndOfFrame, Action action) {
    co_await Seconds(delay);
    if (waitForEndOfFrame) {
        co_await EndOfFrame();
    }
    if (owner) {
        action();
    }
}

void SetValue(SceneObject& target, BaseUITween::TweenType type, Vec3 value) {
    if (type == BaseUITween::TweenType::Position) {
        target.SetLocalPosition(value);
    } else {
        target.SetLocalScale(value);
    }
}

Routine TweenTransform(Ref<SceneObject> target, BaseUITween::TweenType type, Vec3 from, Vec3 to,
                       float duration, Action onFinish, Curve curve) {
    const float speed = 1 / std::max(kShortestTween, duration);
    for (float percent = 0; target && percent < 1; percent += Time::Delta() * speed) {
        const bool curved = curve.keys.size() > 1 && percent > 0;
        SetValue(*target, type, glm::mix(from, to, curved ? curve.Evaluate(percent) : percent));
        co_await NextFrame();
    }
    if (target) {
        SetValue(*target, type, to);
    }
    if (onFinish) {
        onFinish();
    }
}

} // namespace

RoutineHandle BaseUITween::DelayDoAction(float delay, Action action) {
    return DelayDoAction(delay, false, false, std::move(action));
}

RoutineHandle BaseUITween::DelayDoAction(float delay, bool dependentSelf, Action action) {
    return DelayDoAction(delay, dependentSelf, false, std::move(action));
}

RoutineHandle BaseUITween::DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame,
                                         Action action) {
    if (!action) {
        return {};
    }
    Routine routine = Delayed(sceneObject(), std::max(0.0F, delay), waitForEndOfFrame, std::move(action));
    return dependentSelf ? StartRoutine(std::move(routine))
                         : UIManager::Instance()->StartRoutine(std::move(routine));
}

void BaseUITween::MoveTo(const Ref<SceneObject>& target, Vec3 from, Vec3 to, float duration, Action onFinish,
                         Curve curve) {
    StartRoutine(TweenTransform(target, TweenType::Position, from, to, duration, std::move(onFinish),
                                std::move(curve)));
}

void BaseUITween::ScaleTo(const Ref<SceneObject>& target, Vec3 from, Vec3 to, float duration, Action onFinish,
                          Curve curve) {
    StartRoutine(
        TweenTransform(target, TweenType::Scale, from, to, duration, std::move(onFinish), std::move(curve)));
}

} // namespace Game
