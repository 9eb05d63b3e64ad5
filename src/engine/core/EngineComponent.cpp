/*
 * Runs a component's life cycle and its named methods and routines. UpdateLifeCycle compares what
 * should be running with what is, and calls the hooks on a change. Hosted routines, from
 * StartRoutine, stop once the object is inactive; delayed calls, from CallLater and CallRepeating,
 * form a separate group which that does not touch. Names are found in maps that the Expose
 * functions fill.
 */
#include "engine/core/EngineComponent.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Stage.h"

namespace engine {

using detail::RoutineGroup;

void EngineComponent::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    UpdateLifeCycle();
}

void EngineComponent::UpdateLifeCycle() {
    // Any hook may change the answer, so it is asked anew after each.
    const auto isActive = [this] {
        return !m_Dying && m_SceneObject && m_SceneObject->IsActiveInHierarchy();
    };
    if (!m_Created && isActive()) {
        // Set before the hook, so that a hook which leads back here, by SetEnabled for instance,
        // does not create the component twice.
        m_Created = true;
        Guarded([this] { OnCreated(); }, &typeid(*this));
    }
    // Disabling the component alone leaves its routines running; they stop when the object is
    // inactive or the component is dying.
    if (!isActive()) {
        StopAllRoutines();
    }
    const bool shouldRun = m_Enabled && isActive();
    // The new state is stored before any hook runs, so a nested call compares against it. With no
    // change there is no hook, which keeps activation and deactivation paired.
    if (std::exchange(m_Running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun && !m_Started) {
        PerRun<Stage>().AwaitFirstFrame(*this);
    }
    Guarded([&] { shouldRun ? OnActivated() : OnDeactivated(); }, &typeid(*this));
}

RoutineHandle EngineComponent::StartRoutine(Routine routine, std::string_view name) {
    if (!m_SceneObject || !m_SceneObject->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while its object is inactive", TypeName(typeid(*this)));
        return {};
    }
    // Lets StopAllRoutines skip the search for components that never started one.
    m_HostsRoutines = true;
    return detail::RunRoutine(this, std::move(routine), RoutineGroup::Hosted, name);
}

RoutineHandle EngineComponent::StartRoutine(std::string_view name, const std::any& argument) {
    const auto found = m_Routines.find(name);
    if (found == m_Routines.end()) {
        Log::Error("{} has no routine named {}", TypeName(typeid(*this)), name);
        return {};
    }
    // The stored function makes a fresh routine for each start, so one name can be started
    // repeatedly.
    return StartRoutine(found->second(argument), name);
}

void EngineComponent::StopRoutine(std::string_view name) {
    // An empty name is what StopAllRoutines passes to mean every hosted routine, so it must not
    // get through here.
    if (!name.empty()) {
        detail::StopRoutines(*this, RoutineGroup::Hosted, name);
    }
}

void EngineComponent::StopAllRoutines() {
    if (std::exchange(m_HostsRoutines, false)) {
        detail::StopRoutines(*this, RoutineGroup::Hosted, {});
    }
}

void EngineComponent::ExposeMethod(std::string name, std::function<void(const std::any&)> method) {
    // Exposing a name again replaces the earlier method.
    m_Methods[std::move(name)] = std::move(method);
}

void EngineComponent::ExposeMethod(std::string name, Action method) {
    // The wrapper drops the argument, so Invoke can treat both kinds of method alike.
    ExposeMethod(std::move(name), [method = std::move(method)](const std::any&) { method(); });
}

void EngineComponent::ExposeRoutine(std::string name, std::function<Routine(const std::any&)> routine) {
    m_Routines[std::move(name)] = std::move(routine);
}

bool EngineComponent::Invoke(std::string_view name, const std::any& argument) {
    const auto found = m_Methods.find(name);
    if (found == m_Methods.end()) {
        return false;
    }
    found->second(argument);
    return true;
}

void EngineComponent::CallLater(std::string_view name, float seconds) {
    // A period of 0 makes CallByName finish after one call.
    CallRepeating(name, seconds, 0);
}

void EngineComponent::CallRepeating(std::string_view name, float seconds, float period) {
    detail::RunRoutine(this, CallByName(std::string(name), seconds, period), RoutineGroup::DelayedCall, name);
}

// The name is taken by value because the coroutine outlives the caller's string_view.
Routine EngineComponent::CallByName(std::string name, float seconds, float period) {
    co_await Seconds(seconds);
    // The method is looked up at each call, so it may be exposed after the call was scheduled.
    // With 2 seconds and a period of 0.5 the calls fall due at about 2, 2.5 and 3 seconds. The
    // loop ends only when the name is not found, which is then logged.
    while (Invoke(name)) {
        if (period <= 0) {
            co_return;
        }
        co_await Seconds(period);
    }
    Log::Error("{} has no method named {}", TypeName(typeid(*this)), name);
}

void EngineComponent::CancelCall(std::string_view name) {
    detail::StopRoutines(*this, RoutineGroup::DelayedCall, name);
}

bool EngineComponent::IsCallPending(std::string_view name) const {
    return detail::HasRoutine(*this, RoutineGroup::DelayedCall, name);
}

} // namespace engine
