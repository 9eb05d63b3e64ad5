#pragma once

#include "framework/Singleton.h"
#include "services/log/CueILogOutput.h"

#include <thread>

namespace Game {

/// The log hub: hands every entry of the engine's log to its outputs, and reports errors to the game server.
class CueLog final : public ComponentSingleton<CueLog> {
public:
    /// Logs `info` as an error unless `condition` holds.
    static void Assert(bool condition, std::string_view info);

    void OnDestroyed() override;

    /// What `CueLogGUI` shows.
    std::vector<LogData> cacheError;

private:
    void OnInit() override;
    void InitCueLog();
    void LogCallback(const LogEntry& entry);
    void LogMultiThreadCallback(const LogEntry& entry);
    /// An error is reported to the game server only with `report`.
    void Output(const LogEntry& entry, bool report = true);

    std::vector<std::unique_ptr<CueILogOutput>> logOutputList;
    std::thread::id mainThreadID;
};

} // namespace Game
