#include "framework/behaviour/LifecycleDispatcher.h"

namespace Game {

Ref<LifecycleDispatcher> LifecycleDispatcher::Attach(const Ref<SceneObject>& object) {
    if (!object) {
        return nullptr;
    }
    const Ref<LifecycleDispatcher> dispatcher = object->AddComponent<LifecycleDispatcher>();
    // The target is created at binding, so it is owed its farewell even if the object never wakes.
    dispatcher->CountAsCreated();
    return dispatcher;
}

void LifecycleDispatcher::BindTarget(const Ref<IBehaviour>& target, bool callActivated) {
    m_Target = target;
    Forward(&IBehaviourEvents::OnCreated);
    if (callActivated) {
        Forward(&IBehaviourEvents::OnActivated);
    }
}

void LifecycleDispatcher::RemoveBindingTarget() {
    m_Target = nullptr;
    if (!m_IsDestroyed) {
        Destroy(this);
    }
}

void LifecycleDispatcher::OnDestroyed() {
    m_IsDestroyed = true;
    Forward(&IBehaviourEvents::OnDestroyed);
    m_Target = nullptr;
}

} // namespace Game
