#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class EngineComponent;
class Fields;
class SceneObject;

/// What the engine knows of a component class.
struct ComponentType {
    std::unique_ptr<EngineComponent> (*create)(); ///< Null if the class needs arguments.
    bool wantsPhysicsStep;
    bool wantsFrame;
    bool wantsLateFrame;
};

/// Behaviour attached to a scene object, which owns it. The engine calls the hooks; what one of them throws
/// is logged and the game goes on. `ENGINE_COMPONENT` (in Fields.h) lets templates name a class.
class EngineComponent : public Object {
public:
    /// Lists the fields that a template may set and a copy takes over: `fields("speed", m_Speed);`.
    /// It must list the same fields every time. Of a copy, they are all set before any hook runs.
    virtual void Describe(Fields& /*fields*/) {}

    /// Once, as soon as the object is active, and after its children's components.
    virtual void OnCreated() {}

    /// Whenever the component starts or stops being both enabled and on an active object.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    /// Once, before the first of the three calls below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    /// Once, if `OnCreated` ran. All that is destroyed together with it is still there.
    virtual void OnDestroyed() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Lower orders get their step and frame calls first; equal ones in the order they started.
    virtual int ExecutionOrder() const { return 0; }

    /// A scene object is its own transform; the second name is for code that only moves it.
    const Ref<SceneObject>& sceneObject() const { return m_SceneObject; }
    const Ref<SceneObject>& transform() const { return m_SceneObject; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Running; }

    /// Short for the same calls on `sceneObject()`, whose header they need.
    template <class T>
    Ref<T> FindComponent() const;
    template <class T = SceneObject>
    Ref<T> Require(std::string_view path = {}) const;

    /// Runs `routine` until it ends or the object is deactivated. Nothing starts on an inactive object.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Makes a method or a routine known by name, for the calls below and `SceneObject::Send`.
    void ExposeMethod(std::string name, std::function<void(const std::any&)> method);
    void ExposeMethod(std::string name, Action method);
    void ExposeRoutine(std::string name, std::function<Routine(const std::any&)> routine);

    /// False if nothing is exposed under that name.
    bool Invoke(std::string_view name, const std::any& argument = {});
    RoutineHandle StartRoutine(std::string_view name, const std::any& argument = {});

    /// Delayed calls of an exposed method, in game time. They go on while the object is inactive.
    void CallLater(std::string_view name, float seconds);
    void CallRepeating(std::string_view name, float seconds, float period);

    /// Without a name, all delayed calls of this component.
    void CancelCall(std::string_view name = {});
    bool IsCallPending(std::string_view name = {}) const;

protected:
    /// Skips `OnCreated` and asks for `OnDestroyed`, also if the object never becomes active.
    void CountAsCreated() { m_Created = true; }

private:
    friend class SceneObject;
    friend class Stage;

    void UpdateLifeCycle();
    Routine CallByName(std::string name, float seconds, float period);

    Ref<SceneObject> m_SceneObject;
    const ComponentType* m_Type = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Dying = false;
    bool m_HostsRoutines = false;
    std::map<std::string, std::function<void(const std::any&)>, std::less<>> m_Methods;
    std::map<std::string, std::function<Routine(const std::any&)>, std::less<>> m_Routines;
};

template <std::derived_from<EngineComponent> T>
const ComponentType& ComponentTypeOf() {
    // A hook that `T` does not override is still a member of the base, and need not be called at all.
    using Inherited = void (EngineComponent::*)();
    static const ComponentType type{
        .create = []() -> std::unique_ptr<EngineComponent> (*)() {
            if constexpr (std::default_initializable<T>) {
                return []() -> std::unique_ptr<EngineComponent> { return std::make_unique<T>(); };
            }
            return nullptr;
        }(),
        .wantsPhysicsStep = !requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, .wantsFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    .wantsLateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; },
}; // namespace engine
return type;
}

} // namespace engine
