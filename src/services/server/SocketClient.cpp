/*
 * Turns member lists into framed messages and received bytes back into replies. Outgoing text is
 * wrapped by MessageFrame and written only while connected. Incoming bytes gather in mFrames until
 * a body is complete; dealNetMessage then sorts it and hands successful replies to mOnReply, all
 * on the connection's thread.
 */
#include "services/server/SocketClient.h"

#include "data/JsonFields.h"
#include "framework/AppConst.h"
#include "services/log/SpecialDebug.h"
#include "services/server/HTTPClient.h"
#include "services/server/Protocol.h"

namespace Game {
namespace {

void Note(std::string_view text) {
    SpecialDebug::Log(text, SpecialDebug::kSocketColor);
}

// Adds the braces and the server's time: `'m':10` becomes `{'m':10 ,'__etc':1700000000}` before
// framing. The content must not be blank, or the message would begin with a comma.
std::string MessageFrame(std::string_view content) {
    return EncodeFrame(fmt::format("{{{} ,'__etc':{}}}", content, HTTPClient::GetReallServerTime()));
}

std::string Greeting() {
    const AppConst& session = AppConst::Get();
    return MessageFrame(fmt::format("'m':{}, 'uid':{}, 'lk':{}", NetMsg::NET_MSG_LOGIN,
                                    Protocol::Quoted(session.UserID),
                                    Protocol::Quoted(session.SocketServerToken)));
}

void OnDisconnected(DisType why, std::string_view message) {
    Log::Error("Connection was closed by the server:>{} Distype:>{}", message,
               why == DisType::Disconnect ? "Disconnect" : "Exception");
}

void OnEnded(const std::string& error) {
    // An empty error means that the stream simply ended; any other text is reported as an
    // exception.
    if (error.empty()) {
        OnDisconnected(DisType::Disconnect, "bytesRead < 1");
    } else {
        OnDisconnected(DisType::Exception, error);
    }
}

} // namespace

void SocketClient::ConnectServer(const std::string& host, std::uint16_t port) {
    Note(fmt::format("连接服务器........{}: {}", host, port));
    // The old connection goes first, because its thread feeds mFrames. Clearing the reader then
    // drops any half-received frame, which would otherwise be joined to the new connection's
    // bytes.
    client.reset();
    mFrames = {};

    // The greeting is made here, because the session and the clock belong to the main thread.
    const auto greet = [greeting = Greeting()] {
        Note("连接Socket服务器成功........");
        return greeting;
    };
    const auto reassemble = [this](std::string_view bytes) {
        mFrames.OnReceive(bytes, [this](std::string_view body) { dealNetMessage(body); });
    };
    // The receiving handler captures `this`, so this object must stay at its address while the
    // connection lives.
    client.emplace(MAX_READ,
                   TcpConnection::Handlers{
                       .connected = greet,
                       .connectFailed = [](const std::string& error) { Log::Error("{}", error); },
                       .received = reassemble,
                       .writeFailed = [](const std::string& error) { Log::Error("OnWrite--->>>{}", error); },
                       .ended = &OnEnded,
                   });
    client->Connect(host, port);
}

void SocketClient::Close() {
    if (client) {
        client->Close();
    }
}

void SocketClient::SendMessage(std::string_view content) {
    SessionSend(MessageFrame(content));
}

void SocketClient::SessionSend(std::string bytes) {
    if (client && client->IsConnected()) {
        client->Write(std::move(bytes));
    } else {
        Log::Error("client.connected----->>false");
    }
}

/// What this throws ends the connection.
void SocketClient::dealNetMessage(std::string_view body) {
    // An owned copy, since the reply is queued and read after this call has returned.
    const std::string text(body);
    const Json reply = Json::TryParse(text).value_or(nullptr);
    const int mid = JsonFields::Number<int>(reply, "m");
    // Tested before the status, so a push needs no "s". It is only logged and does not reach the
    // registered handlers.
    if (mid == NetMsg::NET_PUSH_MSG) {
        Note("推送消息----------> " + Protocol::Redacted(text));
    } else if (reply["s"].Get<int>() == Protocol::kSuccess || reply["s"].Get<std::string>() == "1") {
        Note("收到服务器消息--------->" + Protocol::Redacted(text));
        mOnReply({mid, text});
    } else {
        Note(fmt::format("服务器消息返回错误, MID = {}", mid));
    }
}

} // namespace Game
