#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace engine {
namespace detail {

std::recursive_mutex& PerRunMutex();
void AtEndOfRun(std::function<void()> cleanUp);

/// Destroys all per-run state, the youngest first.
void EndRun();

} // namespace detail

/// The one `T` of this run: made on first use and destroyed with the `World`. It stands in for a mutable
/// global, so that a process can start the game afresh. Any thread may ask for it.
template <class T>
T& PerRun() {
    static std::atomic<T*> instance = nullptr;
    if (T* existing = instance.load(std::memory_order_acquire)) {
        return *existing;
    }
    const std::scoped_lock lock(detail::PerRunMutex());
    if (instance == nullptr) {
        instance = new T();
        detail::AtEndOfRun([] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
