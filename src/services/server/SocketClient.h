#pragma once

#include "engine/net/TcpConnection.h"
#include "framework/Prelude.h"
#include "services/server/Frames.h"

namespace Game {

/// A successful reply of the game server.
struct NetStruct {
    int mid = 0;
    std::string content; ///< The whole reply.
};

/// Why a connection ended.
enum class DisType { Exception, Disconnect };

/// The connection to the game server's socket. It does not reconnect. Call it on the main thread.
class SocketClient {
public:
    static constexpr std::size_t MAX_READ = 8192;

    using ReplyEvent = Event<int, const std::string&>;
    using ReplyHandler = Handler<int, const std::string&>;

    /// `onReply` is called on the connection's thread.
    explicit SocketClient(std::function<void(NetStruct)> onReply) : mOnReply(std::move(onReply)) {}

    /// Connects in the background, and then greets the server with the user id and the token.
    void ConnectServer(const std::string& host, std::uint16_t port);
    void Close();

    /// `content` is a list of members, such as 'm':10. While there is no connection it is dropped with an
    /// error.
    void SendMessage(std::string_view content);
    void SessionSend(std::string bytes);

    void RegisterCallBack(ReplyHandler handler) { mNetCallBack.Add(std::move(handler)); }
    void RemoveCallBack(auto* owner, auto method) { mNetCallBack.Remove(owner, method); }
    ReplyEvent& NetCallBack() { return mNetCallBack; }

private:
    void dealNetMessage(std::string_view body);

    std::function<void(NetStruct)> mOnReply;
    ReplyEvent mNetCallBack;
    FrameReader mFrames;
    std::optional<TcpConnection> client; ///< Last, so that its thread ends before the rest goes.
};

} // namespace Game
