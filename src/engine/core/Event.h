#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {

/// Something to call on behalf of an owner; it does nothing once the owner is gone. Handlers made from the
/// same object and method are equal. A handler made from a lambda equals no other.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class T, class Class, class Result, class... Params>
    Handler(T* owner, Result (Class::*method)(Params...))
        : m_Owner(owner),
          m_Call([owner, method](Args... args) { (owner->*method)(args...); }),
          m_Method(Identify(method)) {}

    Handler(Owner owner, std::function<void(Args...)> call)
        : m_Owner(std::move(owner)), m_Call(std::move(call)) {}

    explicit operator bool() const { return m_Owner && m_Call; }
    bool IsOwnedBy(const Object* owner) const { return m_Owner == owner; }

    /// Safe from inside the call, unlike assigning an empty handler.
    void Cancel() { m_Owner = nullptr; }

    void operator()(Args... args) const {
        if (*this) {
            m_Call(args...);
        }
    }

    bool operator==(const Handler& other) const {
        return m_Method && m_Method == other.m_Method && m_Owner && m_Owner == other.m_Owner;
    }

private:
    using MethodId = std::array<char, sizeof(void (Object::*)())>;

    template <class Method>
    static MethodId Identify(Method method) {
        static_assert(sizeof(method) == sizeof(MethodId));
        MethodId id;
        std::memcpy(id.data(), &method, id.size());
        return id;
    }

    Owner m_Owner;
    std::function<void(Args...)> m_Call;
    std::optional<MethodId> m_Method;
};

/// Calls its handlers in the order they were added. One that is added during a raise waits for the next
/// raise; one that is removed during a raise is not called. An exception leaves the raise at once.
///
///     Player().PlayerInfoChange.Add(this, &CoinBar::OnPlayerInfoChange);
///     button->onClick.Add(this, [this] { Close(); });
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adding the same object and method again changes nothing.
    template <class T, class Call>
    void Add(const T& owner, Call call) {
        Add(Handler<Args...>(owner, std::move(call)));
    }

    void Add(Handler<Args...> handler) {
        Sweep();
        for (const auto& existing : m_Handlers) {
            if (*existing == handler) {
                return;
            }
        }
        m_Handlers.push_back(std::make_unique<Handler<Args...>>(std::move(handler)));
    }

    /// Makes this the only handler.
    template <class T, class Call>
    void Set(const T& owner, Call call) {
        Clear();
        Add(owner, std::move(call));
    }

    template <class T, class Method>
    void Remove(T* owner, Method method) {
        const Handler<Args...> unwanted(owner, method);
        CancelIf([&](const auto& handler) { return handler == unwanted; });
    }

    void RemoveAll(const Object* owner) {
        CancelIf([&](const auto& handler) { return handler.IsOwnedBy(owner); });
    }

    void Clear() {
        CancelIf([](const auto&) { return true; });
    }

    bool HasHandlers() const {
        for (const auto& handler : m_Handlers) {
            if (*handler) {
                return true;
            }
        }
        return false;
    }

    void operator()(Args... args) {
        const Raising raising(m_Raises);
        const std::size_t count = m_Handlers.size();
        for (std::size_t index = 0; index < count; ++index) {
            (*m_Handlers[index])(args...);
        }
    }

private:
    struct Raising {
        explicit Raising(int& raises) : count(++raises) {}
        ~Raising() { --count; }
        int& count;
    };

    template <class Predicate>
    void CancelIf(Predicate matches) {
        for (const auto& handler : m_Handlers) {
            if (matches(*handler)) {
                handler->Cancel();
            }
        }
        Sweep();
    }

    void Sweep() {
        if (m_Raises == 0) {
            std::erase_if(m_Handlers, [](const auto& handler) { return !*handler; });
        }
    }

    // Held by pointer so that a running handler stays in place when the list grows.
    std::vector<std::unique_ptr<Handler<Args...>>> m_Handlers;
    int m_Raises = 0;
};

} // namespace engine
