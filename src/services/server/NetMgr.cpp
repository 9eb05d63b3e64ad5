/*
 * Links the login chain to the socket and brings replies over to the frame loop. The connection's
 * thread appends each reply to a locked queue, and OnFrame takes one out and runs the handlers.
 * The socket can be opened only after the login chain has stored its address and port.
 */
#include "services/server/NetMgr.h"

#include "data/JsonFields.h"
#include "framework/AppConst.h"

namespace Game {

void NetMgr::ConnectServer() {
    // The client is created before the chain runs, so a failed login also uses up the one run.
    if (!mHttpClient) {
        mHttpClient.emplace().GetServerTime([this] { connectSocketServer(); });
    }
}

void NetMgr::connectSocketServer() {
    if (mSocketClient) {
        return;
    }
    const AppConst& session = AppConst::Get();
    const auto port = JsonFields::ParseNumber<std::uint16_t>(session.SocketServerPort);
    if (!port) {
        Log::Error("\"{}\" is not a port", session.SocketServerPort);
        return;
    }
    mSocketClient.emplace([this](NetStruct reply) {
        const std::scoped_lock lock(mQueueLock);
        NetCallBackQueue.push_back(std::move(reply));
    });
    mSocketClient->ConnectServer(session.SocketServerIP, *port);
}

void NetMgr::SendNetMessage(std::string_view content) {
    if (content.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) {
        return;
    }
    if (mSocketClient) {
        mSocketClient->SendMessage(content);
    } else {
        Log::Error("client.connected----->>false");
    }
}

void NetMgr::RegisterNetCallBack(SocketClient::ReplyHandler handler) {
    if (mSocketClient) {
        mSocketClient->RegisterCallBack(std::move(handler));
    }
}

void NetMgr::OnFrame() {
    // TakeReply has released the lock by the time handlers run, so a slow one does not hold up the
    // connection's thread. A queued reply also proves that mSocketClient exists, as nothing else
    // fills the queue.
    if (const std::optional<NetStruct> reply = TakeReply()) {
        mSocketClient->NetCallBack()(reply->mid, reply->content);
    }
}

std::optional<NetStruct> NetMgr::TakeReply() {
    const std::scoped_lock lock(mQueueLock);
    if (NetCallBackQueue.empty()) {
        return std::nullopt;
    }
    NetStruct reply = std::move(NetCallBackQueue.front());
    NetCallBackQueue.pop_front();
    return reply;
}

} // namespace Game
