/*
 * Listeners run inside each of these calls, so what one throws reaches the caller.
 */
#pragma once

#include <string>

/// Senders of the plain messages.
namespace Game::EventMsgHelper {

void SendEvent_SetEnterUIDescription(const std::string& description);
void SendEvent_SetEnterUIVersion(const std::string& version);
void SendEvent_GameReallyLose();
void SendEvent_OnGameManualRetry();
void SendEvent_OnGameManualQuit();
void SendEvent_OnOpponentPlayerReady(bool isReady);

} // namespace Game::EventMsgHelper
