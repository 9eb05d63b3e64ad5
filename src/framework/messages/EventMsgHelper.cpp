/*
 * Wraps each message in a function, so callers need not know its type or key. SendWith handles
 * those with one value, and the rest carry only their type.
 */
#include "framework/messages/EventMsgHelper.h"

#include "framework/messages/MessageEvent.h"

namespace Game::EventMsgHelper {
namespace {

void SendWith(std::string_view type, std::string_view key, std::any value) {
    MessageEvent message(type);
    message.Add(key, std::move(value));
    message.Send();
}

} // namespace

void SendEvent_SetEnterUIDescription(const std::string& description) {
    // The value holds its own std::string copy. The version uses the same message type, so a
    // listener has to check which key is present.
    SendWith(MessageType::EnterUIData, "des", description);
}

void SendEvent_SetEnterUIVersion(const std::string& version) {
    SendWith(MessageType::EnterUIData, "version", version);
}

void SendEvent_GameReallyLose() {
    MessageEvent::SendMsg(MessageType::OnGameReallyLose);
}

void SendEvent_OnGameManualRetry() {
    MessageEvent::SendMsg(MessageType::OnGameManualRetry);
}

void SendEvent_OnGameManualQuit() {
    MessageEvent::SendMsg(MessageType::OnGameManualQuit);
}

void SendEvent_OnOpponentPlayerReady(bool isReady) {
    // Stored as a bool, so a listener that asks Get for an int finds nothing.
    SendWith(MessageType::OnOpponentPlayerReady, "isReady", isReady);
}

} // namespace Game::EventMsgHelper
