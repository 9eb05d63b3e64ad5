#pragma once

#include "framework/behaviour/LifecycleDispatcher.h"

namespace Game {

/// The base of scenes, windows and other logic objects: once bound to a scene object it gets a component's
/// hooks and services. Used while unbound, a service logs a warning and does nothing.
///
/// The binding does not keep the behaviour alive. To make it last exactly as long as its scene object:
///
///     object->Adopt(std::make_unique<LobbyScene>())->Bind(object);
class BaseBehaviour : public IBehaviour {
public:
    BaseBehaviour() = default;
    BaseBehaviour(const BaseBehaviour&) = delete;
    BaseBehaviour& operator=(const BaseBehaviour&) = delete;

    /// Runs `OnCreated`, and `OnActivated` if the object is active.
    void Bind(const Ref<SceneObject>& object);

    /// No hook runs.
    void DeBind();
    virtual void Dispose() { DeBind(); }

    /// Null, or empty, while unbound; these never warn.
    const Ref<SceneObject>& sceneObject() const { return m_SceneObject; }
    const Ref<SceneObject>& transform() const { return m_SceneObject; }
    std::string name() const;
    std::string tag() const;
    void SetName(std::string name);
    void SetTag(std::string tag);

    bool enabled() const;
    void SetEnabled(bool enabled);
    bool activeAndEnabled() const;
    bool HasTag(std::string_view tag) const;

    /// Routines stop when the scene object is deactivated.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    RoutineHandle StartRoutine(std::string_view name, const std::any& argument = {});
    void StopRoutine(const RoutineHandle& routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Methods and routines must be exposed before they can be called by name.
    void ExposeMethod(std::string name, std::function<void(const std::any&)> method);
    void ExposeRoutine(std::string name, std::function<Routine(const std::any&)> routine);
    void CallLater(std::string_view method, float seconds);
    void CallRepeating(std::string_view method, float seconds, float period);
    void CancelCall(std::string_view method);
    void CancelCalls();
    bool IsCallPending(std::string_view method = {}) const;

    void SendToObject(std::string_view method, const std::any& argument = {},
                      Receiver receiver = Receiver::Required);
    void SendToParents(std::string_view method, const std::any& argument = {},
                       Receiver receiver = Receiver::Required);
    void BroadcastToChildren(std::string_view method, const std::any& argument = {},
                             Receiver receiver = Receiver::Required);

    /// The object at `path` under this one, or its component `T`. Throws if it is not there.
    template <class T = SceneObject>
    Ref<T> Require(std::string_view path = {}) const {
        return m_SceneObject->Require<T>(path);
    }

    Ref<EngineComponent> FindComponent(std::string_view className) const;

    template <class T>
    Ref<T> FindComponent() const {
        return CheckBound() ? m_SceneObject->FindComponent<T>() : nullptr;
    }

    template <class T>
    Ref<T> FindComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return CheckBound() ? m_SceneObject->FindComponentInChildren<T>(inactive) : nullptr;
    }

    template <class T>
    Ref<T> FindComponentInParent() const {
        return CheckBound() ? m_SceneObject->FindComponentInParent<T>() : nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindComponents() const {
        return CheckBound() ? m_SceneObject->FindComponents<T>() : std::vector<Ref<T>>();
    }

    template <class T>
    std::vector<Ref<T>> FindComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CheckBound() ? m_SceneObject->FindComponentsInChildren<T>(inactive) : std::vector<Ref<T>>();
    }

    template <class T>
    std::vector<Ref<T>> FindComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return CheckBound() ? m_SceneObject->FindComponentsInParent<T>(inactive) : std::vector<Ref<T>>();
    }

private:
    /// Warns when the answer is no.
    bool CheckBound() const;

    Ref<LifecycleDispatcher> m_Dispatcher;
    Ref<SceneObject> m_SceneObject;
};

} // namespace Game
