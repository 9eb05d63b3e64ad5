/*
 * Takes log entries from any thread into one state that lives as long as the process, and hands
 * them on. Under a single lock, a write goes through fixed steps: errors are remembered, plain
 * entries are dropped while output is off, the rest is echoed from a set level up, and then it
 * goes to the early store and the listeners. `Reset` starts this afresh for a new run.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::Log {
namespace {

/// An error in every frame must not fill the memory.
constexpr std::size_t kMostErrorsKept = 1000;

/// As many as the log file's output keeps waiting; a run in which nobody takes them must not fill the memory.
constexpr std::size_t kMostEarlyKept = 10000;

// Not per-run state: threads and destructors still log while a run is being taken down.
struct State {
    // Recursive, because a listener runs with the lock held and may itself log, or add and remove
    // listeners.
    std::recursive_mutex mutex;
    // Atomic, because `SetEnabled` and `IsEnabled` touch it without the lock.
    std::atomic<bool> enabled = true;
    LogType echoFrom = LogType::Warning;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> errors;
    std::vector<std::pair<const void*, std::function<void(const LogEntry&)>>> listeners;
    Event<const LogEntry&> mainThreadEntry;
    bool delivering = false;
    bool keepingEarly = true;
    std::vector<LogEntry> early; ///< The first entries of the run, until they are taken.
};

// Made on first use, so the first thread to get here counts as the main one until `Reset` is
// called.
State& TheLog() {
    static State state;
    return state;
}

std::string OneLine(const LogEntry& entry) {
    return entry.trace.empty() ? entry.message : fmt::format("{} ({})", entry.message, entry.trace);
}

void Echo(const LogEntry& entry) {
    // In the order of `LogType`, whose value is the index; `at` throws for a value beyond the
    // list.
    constexpr std::array kPrefixes{"", "warning: ", "assert: ", "error: ", "exception: "};
    const std::string line = kPrefixes.at(static_cast<std::size_t>(entry.type)) + OneLine(entry) + '\n';
    std::fputs(line.c_str(), stderr);
}

void Deliver(State& log, const LogEntry& entry) {
    // A copy, so that a listener may add or remove listeners without upsetting the loop; the
    // change counts from the next entry.
    const auto listeners = log.listeners;
    for (const auto& [key, listener] : listeners) {
        listener(entry);
    }
    if (std::this_thread::get_id() == log.mainThread) {
        log.mainThreadEntry(entry);
    }
}

} // namespace

void Write(LogType type, std::string message, std::string trace) {
    State& log = TheLog();
    const LogEntry entry{type, std::move(message), std::move(trace)};
    const std::scoped_lock lock(log.mutex);
    // Comes before the test of `enabled` and relies on the order of `LogType`: errors and
    // exceptions are kept, asserts are not.
    if (type >= LogType::Error && log.errors.size() < kMostErrorsKept) {
        log.errors.push_back(OneLine(entry));
    }
    if (!log.enabled && type == LogType::Log) {
        return;
    }
    if (type >= log.echoFrom) {
        Echo(entry);
    }
    // What a listener logs is not handed back to it.
    if (!log.delivering) {
        if (log.keepingEarly && log.early.size() < kMostEarlyKept) {
            log.early.push_back(entry);
        }
        log.delivering = true;
        // If a listener throws a standard exception, `Guarded` logs it through `Write` again while
        // `delivering` is still set, so it is echoed and remembered but not sent round in a
        // circle. The flag is then cleared as usual.
        Guarded([&] { Deliver(log, entry); });
        log.delivering = false;
    }
}

void SetEnabled(bool enabled) {
    TheLog().enabled = enabled;
}

bool IsEnabled() {
    return TheLog().enabled;
}

std::vector<std::string> Errors() {
    const std::scoped_lock lock(TheLog().mutex);
    return TheLog().errors;
}

void ClearErrors() {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().errors.clear();
}

Event<const LogEntry&>& MainThreadEntry() {
    return TheLog().mainThreadEntry;
}

void AddListener(const void* key, std::function<void(const LogEntry&)> listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.emplace_back(key, std::move(listener));
}

void AddListenerAfterEarly(const void* key, const std::function<void(const LogEntry&)>& early,
                           std::function<void(const LogEntry&)> listener) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    // Turned off before the hand-over, so that what `early` itself logs does not begin a new list.
    log.keepingEarly = false;
    for (const LogEntry& entry : std::exchange(log.early, {})) {
        early(entry);
    }
    log.listeners.emplace_back(key, std::move(listener));
}

void RemoveListener(const void* key) {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase_if(TheLog().listeners, [key](const auto& listener) { return listener.first == key; });
}

void Reset(LogType echoFrom) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.enabled = true;
    log.echoFrom = echoFrom;
    log.mainThread = std::this_thread::get_id();
    log.errors.clear();
    log.keepingEarly = true;
    log.early.clear();
    log.listeners.clear();
    log.mainThreadEntry.Clear();
}

} // namespace engine::Log
