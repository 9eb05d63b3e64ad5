/*
 * Gives a logic object that is not a component the services of one, by putting a dispatcher
 * component on a scene object and handing work to it. Bind sets the dispatcher and the scene
 * object together and DeBind clears both, so CheckBound tests the dispatcher alone. Routines,
 * exposed names, timed calls and the enabled flag go through the dispatcher, while messages and
 * component searches go straight to the scene object.
 */
#include "framework/behaviour/BaseBehaviour.h"

namespace Game {

void BaseBehaviour::Bind(const Ref<SceneObject>& object) {
    // Binding again to the same object runs no hook a second time. It also covers a caller that
    // passes this behaviour's own sceneObject(), a reference to the very field that DeBind clears.
    if (!object || object == m_SceneObject) {
        return;
    }
    DeBind();
    m_SceneObject = object;
    m_Dispatcher = LifecycleDispatcher::Attach(object);
    // Both fields are set by now because OnCreated runs inside this call and may already use the
    // services. The dispatcher had no target during Attach, so an activation at that point reached
    // nobody; the flag makes up for it.
    m_Dispatcher->BindTarget(this, object->IsActiveInHierarchy());
}

void BaseBehaviour::DeBind() {
    if (m_Dispatcher) {
        // The dispatcher drops its target before it is destroyed, so its own OnDestroyed finds
        // nobody to forward to.
        m_Dispatcher->RemoveBindingTarget();
        m_Dispatcher = nullptr;
        m_SceneObject = nullptr;
    }
}

bool BaseBehaviour::CheckBound() const {
    if (!m_Dispatcher) {
        // The typeid of a polymorphic object names the derived class, so the log shows which
        // behaviour was used unbound.
        Log::Warning("[{0}] is not bind to gameObject!", TypeName(typeid(*this)));
    }
    return static_cast<bool>(m_Dispatcher);
}

std::string BaseBehaviour::name() const {
    return m_SceneObject ? m_SceneObject->Name() : "";
}

std::string BaseBehaviour::tag() const {
    return m_SceneObject ? m_SceneObject->Tag() : "";
}

void BaseBehaviour::SetName(std::string name) {
    if (m_SceneObject) {
        m_SceneObject->SetName(std::move(name));
    }
}

void BaseBehaviour::SetTag(std::string tag) {
    if (m_SceneObject) {
        m_SceneObject->SetTag(std::move(tag));
    }
}

bool BaseBehaviour::enabled() const {
    return CheckBound() && m_Dispatcher->IsEnabled();
}

void BaseBehaviour::SetEnabled(bool enabled) {
    if (CheckBound()) {
        m_Dispatcher->SetEnabled(enabled);
    }
}

bool BaseBehaviour::activeAndEnabled() const {
    return CheckBound() && m_Dispatcher->IsActiveAndEnabled();
}

bool BaseBehaviour::HasTag(std::string_view tag) const {
    // Unbound, the answer is false even for an empty tag, although tag() then returns an empty
    // string.
    return CheckBound() && m_SceneObject->Tag() == tag;
}

RoutineHandle BaseBehaviour::StartRoutine(Routine routine, std::string_view name) {
    return CheckBound() ? m_Dispatcher->StartRoutine(std::move(routine), name) : RoutineHandle();
}

RoutineHandle BaseBehaviour::StartRoutine(std::string_view name, const std::any& argument) {
    return CheckBound() ? m_Dispatcher->StartRoutine(name, argument) : RoutineHandle();
}

void BaseBehaviour::StopRoutine(const RoutineHandle& routine) {
    if (CheckBound()) {
        // The handle does the stopping; the binding is only a condition, so an unbound behaviour
        // leaves the routine alone.
        routine.Stop();
    }
}

void BaseBehaviour::StopRoutine(std::string_view name) {
    if (CheckBound()) {
        m_Dispatcher->StopRoutine(name);
    }
}

void BaseBehaviour::StopAllRoutines() {
    if (CheckBound()) {
        m_Dispatcher->StopAllRoutines();
    }
}

void BaseBehaviour::ExposeMethod(std::string name, std::function<void(const std::any&)> method) {
    if (CheckBound()) {
        // Each Bind attaches a new dispatcher, so names have to be exposed again after a change of
        // object. OnCreated suits this, as it runs at every binding.
        m_Dispatcher->ExposeMethod(std::move(name), std::move(method));
    }
}

void BaseBehaviour::ExposeRoutine(std::string name, std::function<Routine(const std::any&)> routine) {
    if (CheckBound()) {
        m_Dispatcher->ExposeRoutine(std::move(name), std::move(routine));
    }
}

void BaseBehaviour::CallLater(std::string_view method, float seconds) {
    if (CheckBound()) {
        m_Dispatcher->CallLater(method, seconds);
    }
}

void BaseBehaviour::CallRepeating(std::string_view method, float seconds, float period) {
    if (CheckBound()) {
        m_Dispatcher->CallRepeating(method, seconds, period);
    }
}

void BaseBehaviour::CancelCall(std::string_view method) {
    if (CheckBound()) {
        m_Dispatcher->CancelCall(method);
    }
}

void BaseBehaviour::CancelCalls() {
    if (CheckBound()) {
        m_Dispatcher->CancelCall();
    }
}

bool BaseBehaviour::IsCallPending(std::string_view method) const {
    return CheckBound() && m_Dispatcher->IsCallPending(method);
}

void BaseBehaviour::SendToObject(std::string_view method, const std::any& argument, Receiver receiver) {
    if (CheckBound()) {
        m_SceneObject->Send(method, argument, receiver);
    }
}

void BaseBehaviour::SendToParents(std::string_view method, const std::any& argument, Receiver receiver) {
    if (CheckBound()) {
        m_SceneObject->SendUpwards(method, argument, receiver);
    }
}

void BaseBehaviour::BroadcastToChildren(std::string_view method, const std::any& argument,
                                        Receiver receiver) {
    if (CheckBound()) {
        m_SceneObject->Broadcast(method, argument, receiver);
    }
}

Ref<EngineComponent> BaseBehaviour::FindComponent(std::string_view className) const {
    return CheckBound() ? m_SceneObject->FindComponent(className) : nullptr;
}

} // namespace Game
