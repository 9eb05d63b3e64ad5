#pragma once

#include "framework/behaviour/BaseBehaviour.h"

#include <atomic>
#include <mutex>

// The four singleton bases. A class names itself: `class SceneMgr : public Singleton<SceneMgr>`.

namespace Game {

/// A plain object that is made on first use, from any thread, and lasts for the run.
template <class T>
class Singleton : public Object {
    // Only `T` derives from it.
    Singleton() = default;
    friend T;

public:
    static T* Instance() {
        Slot& slot = PerRun<Slot>();
        if (T* ready = slot.ready.load(std::memory_order_acquire)) {
            return ready;
        }
        const std::scoped_lock lock(slot.mutex);
        if (!slot.instance) {
            slot.instance = std::make_unique<T>();
            slot.instance->Init();
            slot.ready = slot.instance.get();
        }
        return slot.instance.get();
    }

    static T* InstanceNotAutoCreate() {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.mutex);
        return slot.instance.get();
    }

    void Init() {
        if (!std::exchange(m_IsSingletonInit, true)) {
            OnInit();
        }
    }

protected:
    virtual void OnInit() {}

private:
    struct Slot {
        std::recursive_mutex mutex; ///< `OnInit` may ask for the instance.
        std::unique_ptr<T> instance;
        std::atomic<T*> ready = nullptr;
    };

    bool m_IsSingletonInit = false;
};

/// A behaviour on a scene object of its own, "[T]". It goes with that object and comes back on next use.
template <class T>
class BoundSingleton : public BaseBehaviour {
    // Only `T` derives from it.
    BoundSingleton() = default;
    friend T;

public:
    static Ref<T> Instance() {
        if (!Current()) {
            const Ref<SceneObject> home = SceneObject::Create(fmt::format("[{0}]", TypeName(typeid(T))));
            Current() = home->Adopt(std::make_unique<T>());
            BoundSingleton& instance = *Current();
            instance.BaseBehaviour::Bind(home);
            instance.Init();
        }
        return Current();
    }

    static Ref<T> InstanceNotAutoCreate() { return Current(); }

    void Init() {
        if (!std::exchange(m_IsSingletonInit, true)) {
            OnInit();
        }
    }

    void Bind(const Ref<SceneObject>& /*object*/) {
        Log::Error("{}: Bind: a bound singleton cannot be bound to a scene object by hand",
                   TypeName(typeid(T)));
    }

    void DeBind() {
        Log::Error("{}: DeBind: a bound singleton cannot be unbound by hand", TypeName(typeid(T)));
    }

    void OnDestroyed() override { Current() = nullptr; }

protected:
    virtual void OnInit() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Current() { return PerRun<Slot>().instance; }

    bool m_IsSingletonInit = false;
};

/// A component that is found in the scene, or made on an object "[T]". One that is to outlast the scene
/// says so in its `OnInit`. An override of `OnCreated` or `OnDestroyed` calls the one here.
template <class T>
class ComponentSingleton : public EngineComponent {
    // Only `T` derives from it.
    ComponentSingleton() = default;
    friend T;

public:
    static Ref<T> Instance() {
        if (!Current()) {
            Current() = FindObjectOfType<T>();
            if (!Current()) {
                Current() = SceneObject::Create(fmt::format("[{0}]", TypeName(typeid(T))))->AddComponent<T>();
            }
            Current()->Init();
        }
        return Current();
    }

    static Ref<T> InstanceNotAutoCreate() { return Current(); }

    void Init() {
        if (!std::exchange(m_IsSingletonInit, true)) {
            OnInit();
        }
    }

    void OnCreated() override {
        if (!Current()) {
            Current() = static_cast<T*>(this);
            Init();
        }
    }

    void OnDestroyed() override { Current() = nullptr; }

protected:
    virtual void OnInit() = 0;

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Current() { return PerRun<Slot>().instance; }

    bool m_IsSingletonInit = false;
};

/// The older component singleton: it always outlasts the scene, and once any `T` has been destroyed, which
/// happens at quit, it does not come back. An override of `OnDestroyed` calls the one here.
template <class T>
class LegacyComponentSingleton : public EngineComponent {
    // Only `T` derives from it.
    LegacyComponentSingleton() = default;
    friend T;

public:
    static Ref<T> Instance() {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.mutex);
        if (slot.gameIsQuitting) {
            Log::Warning("{} singleton already destroyed! returning null.", TypeName(typeid(T)));
            return nullptr;
        }
        if (!slot.instance) {
            FindOrCreate(slot.instance);
        }
        return slot.instance;
    }

    /// The instance if `Instance` has delivered it and it is still there. Never warns.
    static Ref<T> InstanceNotAutoCreate() {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.mutex);
        return slot.gameIsQuitting ? nullptr : slot.instance;
    }

    void OnDestroyed() override {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.mutex);
        slot.gameIsQuitting = true;
    }

private:
    struct Slot {
        std::recursive_mutex mutex;
        Ref<T> instance;
        bool gameIsQuitting = false;
    };

    static void FindOrCreate(Ref<T>& instance) {
        const std::string className = TypeName(typeid(T));
        const std::vector<Ref<T>> found = FindObjectsOfType<T>();
        if (found.empty()) {
            // Asleep until it is registered, since its `OnCreated` may lead back here.
            const Ref<SceneObject> home = SceneObject::Create("(singleton)" + className);
            home->KeepAcrossScenes();
            home->SetActive(false);
            instance = home->AddComponent<T>();
            home->SetActive(true);
            Log::Info("{} is instance", className);
            return;
        }
        instance = found.front();
        if (found.size() > 1) {
            Log::Error("there should never be more than one singleton!");
        } else {
            Log::Info("{} singleton already created!", className);
        }
    }
};

} // namespace Game
