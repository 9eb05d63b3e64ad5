#pragma once

#include "framework/behaviour/IBehaviour.h"

namespace Game {

/// The component that stands in for a `BaseBehaviour` on its scene object and passes the engine's calls on.
class LifecycleDispatcher final : public EngineComponent {
public:
    /// Always a new one; null for an absent object.
    static Ref<LifecycleDispatcher> Attach(const Ref<SceneObject>& object);

    void BindTarget(const Ref<IBehaviour>& target, bool callActivated);

    /// Lets go of the target without telling it, and destroys this component.
    void RemoveBindingTarget();

    const Ref<IBehaviour>& bindingTarget() const { return m_Target; }

    void OnActivated() override { Forward(&IBehaviourEvents::OnActivated); }
    void OnFirstFrame() override { Forward(&IBehaviourEvents::OnFirstFrame); }
    void OnFrame() override { Forward(&IBehaviourEvents::OnFrame); }
    void OnLateFrame() override { Forward(&IBehaviourEvents::OnLateFrame); }
    void OnDeactivated() override { Forward(&IBehaviourEvents::OnDeactivated); }
    void OnAppFocus(bool focused) override { Forward(&IBehaviourEvents::OnAppFocus, focused); }
    void OnAppPause(bool paused) override { Forward(&IBehaviourEvents::OnAppPause, paused); }
    void OnAppQuit() override { Forward(&IBehaviourEvents::OnAppQuit); }
    void OnDestroyed() override;

private:
    /// A failure is logged under the target's class; the dispatcher's own name would say nothing.
    template <class... Args>
    void Forward(void (IBehaviourEvents::*hook)(Args...), Args... args) {
        if (IBehaviour* target = m_Target.Get()) {
            Guarded([&] { (target->*hook)(args...); }, &typeid(*target));
        }
    }

    Ref<IBehaviour> m_Target;
    bool m_IsDestroyed = false;
};

} // namespace Game
