#pragma once

#include "engine/core/Files.h"
#include "services/log/CueILogOutput.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Game {

/// Writes the log of this run to a file in the data folder, on a thread of its own, so that logging never
/// waits for the disk. What the disk cannot take, or take fast enough, is dropped.
class CueFileLogOutput final : public CueILogOutput {
public:
    static constexpr std::string_view LogPath = "RovOdozLog";

    /// A file that cannot be made is logged as an error, once.
    CueFileLogOutput();
    ~CueFileLogOutput() override { Close(); }

    void Log(LogData entry) override;

    /// Writes what is waiting and ends the thread.
    void Close() override;

private:
    void WriteLoop();
    bool TakeWaiting();

    std::mutex mLogLock;
    std::condition_variable mPulse;
    std::vector<LogData> mWaitingLogQueue; ///< This and the next are guarded by the lock.
    bool mIsRunning = false;

    std::vector<LogData> mWritingLogQueue; ///< This and the next are the thread's own.
    engine::Files::AppendFile mLogWriter;
    std::thread mFileLogThread;
};

} // namespace Game
