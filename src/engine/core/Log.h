#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Assert, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string trace; ///< Where it happened, when that is known.
};

/// Any thread may write to the log.
namespace Log {

void Write(LogType type, std::string message, std::string trace = {});

/// A text that is not a literal goes in as an argument: `Log::Info("{}", text)`.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it is off, plain entries reach neither the listeners nor standard error. Warnings, asserts, errors
/// and exceptions always do, so that what went wrong can be found afterwards.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The errors and exceptions of this run, also those logged while output was off.
std::vector<std::string> Errors();
void ClearErrors();

/// Raised for the entries that the main thread writes.
Event<const LogEntry&>& MainThreadEntry();

/// `listener` gets every entry, on the thread that wrote it, one at a time. It must be removed before
/// what it uses is destroyed; `RemoveListener` waits for a call in progress.
void AddListener(const void* key, std::function<void(const LogEntry&)> listener);
void RemoveListener(const void* key);

/// The entries of the run are kept from its start, the first 10,000 of those that listeners would get, until
/// this is called: it hands them to `early` in the order they were written and adds `listener`, so that an
/// output opened late still begins with the start, and no entry is lost or repeated between the two. Only the
/// first call gets them.
void AddListenerAfterEarly(const void* key, const std::function<void(const LogEntry&)>& early,
                           std::function<void(const LogEntry&)> listener);

/// Forgets the previous run. Entries from `echoFrom` up are printed to standard error.
void Reset(LogType echoFrom);

} // namespace Log

/// Runs `work`; what it throws is logged and goes no further. True if it threw nothing.
template <class Work>
bool Guarded(Work&& work, const std::type_info* where = nullptr) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), where ? "in " + TypeName(*where) : "");
        return false;
    }
}

} // namespace engine
