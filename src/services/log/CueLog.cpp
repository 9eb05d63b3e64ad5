#include "services/log/CueLog.h"

#include "engine/core/Files.h"
#include "services/log/CueFileLogOutput.h"
#include "services/network/SimpleHttp.h"

namespace Game {
namespace {

LogLevel LevelOf(LogType type) {
    switch (type) {
    case LogType::Log:
        return LogLevel::LOG;
    case LogType::Warning:
        return LogLevel::WARNING;
    case LogType::Assert:
        return LogLevel::ASSERT;
    default:
        return LogLevel::ERROR;
    }
}

} // namespace

void CueLog::OnInit() {
    sceneObject()->KeepAcrossScenes();
    InitCueLog();
}

void CueLog::InitCueLog() {
    mainThreadID = std::this_thread::get_id();
    logOutputList.push_back(std::make_unique<CueFileLogOutput>());

    // Brings the upload's state into being here, rather than on a thread that holds the log's lock.
    SimpleHttp::NetFlag();

    // What was logged before, from the start of the run on, goes to the log file first; it was not reported
    // then, and is not now.
    Log::MainThreadEntry().Add(this, &CueLog::LogCallback);
    Log::AddListenerAfterEarly(
        this, [this](const LogEntry& entry) { Output(entry, false); },
        [this](const LogEntry& entry) { LogMultiThreadCallback(entry); });
}

void CueLog::OnDestroyed() {
    ComponentSingleton::OnDestroyed();
    Log::MainThreadEntry().Remove(this, &CueLog::LogCallback);
    Log::RemoveListener(this);
}

void CueLog::LogCallback(const LogEntry& entry) {
    Output(entry);
}

void CueLog::LogMultiThreadCallback(const LogEntry& entry) {
    if (std::this_thread::get_id() != mainThreadID) {
        Output(entry);
    }
}

/// What is reported and recorded names the player's home folder only as "~".
void CueLog::Output(const LogEntry& entry, bool report) {
    const std::string message = Files::WithoutHome(entry.message);
    const std::string trace = Files::WithoutHome(entry.trace);
    if (report && entry.type == LogType::Error) {
        SimpleHttp::ReportError(message, trace);
    }
    for (const auto& output : logOutputList) {
        output->Log({message, trace, LevelOf(entry.type)});
    }
}

void CueLog::Assert(bool condition, std::string_view info) {
    if (!condition) {
        Log::Error("{}", info);
    }
}

} // namespace Game
