#pragma once

#include "engine/core/Event.h"

#include <string>

/// Whether the network is there, and the upload of error reports.
namespace Game::SimpleHttp {

/// The result of the last probe; false before the first. Any thread may read it.
bool NetFlag();
void SetNetFlag(bool reachable);

/// The name under which errors are reported.
void SetReporter(std::string name);

/// Uploads a log entry to the game server. This and the next two may be called from any thread; they send
/// nothing while `NetFlag` is false, and neither wait nor log.
void ReportError(const std::string& message, const std::string& trace);
void SendBugLog(const std::string& url, const std::string& bug, const std::string& uid);
void HttpResultMessage(const std::string& url);

/// Probes `url`, and the default address if that fails, and sets `NetFlag`. The first blocks for at most 0.4
/// s. The second answers on the main thread; a `flag` of 1 says that `url` is already the second try.
bool GetWebStatusSyn(const std::string& url);
void GetWebStatusAsyn(engine::Handler<bool> callback, const std::string& url, int flag = 0);

} // namespace Game::SimpleHttp
