#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

using Action = std::function<void()>;

template <class T>
class Ref;

/// Anything that may be referred to after it is gone, or that owns subscriptions, tweens and routines.
/// A copy is a new object with a life of its own.
class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *m_Alive; }

    /// From now on every `Ref` to this object reads as null, and whatever it owns ends.
    void Expire() { *m_Alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// A class's name without its namespaces: "CoinBar".
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowNullReference();

/// A reference that reads as null once its target is destroyed. Using a null one throws, which the frame
/// loop logs. `T` derives from `Object`, or is an interface of something that does. Main thread only,
/// though other threads may carry one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target) {
        if constexpr (std::derived_from<U, Object>) {
            Watch(target);
        } else {
            Watch(dynamic_cast<const Object*>(target));
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Alive(other.m_Alive) {}

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowNullReference();
        }
        return target;
    }

    /// Null if the target is gone or is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    void Watch(const Object* object) {
        if (object != nullptr) {
            m_Alive = object->m_Alive;
        }
    }

    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

/// Whoever a subscription, tween, routine or request ends with. Usually `this`.
using Owner = Ref<const Object>;

/// `callback`, made to do nothing once `owner` is gone. For callbacks handed to something that may
/// outlive the objects they capture.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (owner) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace engine
