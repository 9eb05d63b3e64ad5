#include "services/log/CueFileLogOutput.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Game {
namespace {

constexpr std::size_t kMostWaiting = 10000;

std::string FileName() {
    const std::tm now = engine::Time::ToLocal(engine::Time::UnixNow());
    return fmt::format("RovOdoz{0}{1}{2}{3}{4}{5}.txt", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                       now.tm_hour, now.tm_min, now.tm_sec);
}

} // namespace

CueFileLogOutput::CueFileLogOutput() {
    const std::filesystem::path file = engine::World::Options().dataFolder / LogPath / FileName();
    // Added to, should a run in the same second have made it, and never through a link planted there.
    mLogWriter = engine::Files::AppendFile(file);
    if (!mLogWriter.IsOpen()) {
        engine::Log::Error("cannot write the log to {}", file.string());
        return;
    }
    mIsRunning = true;
    mFileLogThread = std::thread(&CueFileLogOutput::WriteLoop, this);
}

void CueFileLogOutput::Log(LogData entry) {
    const std::scoped_lock lock(mLogLock);
    if (mIsRunning && mWaitingLogQueue.size() < kMostWaiting) {
        mWaitingLogQueue.push_back(std::move(entry));
        mPulse.notify_one();
    }
}

void CueFileLogOutput::Close() {
    {
        const std::scoped_lock lock(mLogLock);
        mIsRunning = false;
        mPulse.notify_one();
    }
    if (mFileLogThread.joinable()) {
        mFileLogThread.join();
        mLogWriter = {};
    }
}

void CueFileLogOutput::WriteLoop() {
    while (TakeWaiting()) {
        for (const LogData& entry : mWritingLogQueue) {
            mLogWriter.Append(entry.Format()); // a disk that was full may have room again
        }
        mWritingLogQueue.clear();
    }
}

/// Waits for entries. False once the output is closed and none are left.
bool CueFileLogOutput::TakeWaiting() {
    std::unique_lock lock(mLogLock);
    mPulse.wait(lock, [this] { return !mWaitingLogQueue.empty() || !mIsRunning; });
    mWritingLogQueue.swap(mWaitingLogQueue);
    return !mWritingLogQueue.empty();
}

} // namespace Game
