#pragma once

#include <string>

namespace Game {

enum class LogLevel { LOG, WARNING, ASSERT, ERROR, MAX };

struct LogData {
    /// The entry as the log shows it, down to its last line feed. An error stands between two rules.
    std::string Format() const;

    std::string Log;
    std::string Track; ///< Where it happened.
    LogLevel Level = LogLevel::LOG;
};

/// Where the log hub sends its entries. `Log` is called on whichever thread wrote the entry.
class CueILogOutput {
public:
    virtual ~CueILogOutput() = default;
    virtual void Log(LogData entry) = 0;
    virtual void Close() = 0;
};

} // namespace Game
