#pragma once

#include "framework/Singleton.h"
#include "services/server/HTTPClient.h"
#include "services/server/Protocol.h"
#include "services/server/SocketClient.h"

#include <deque>

namespace Game {

/// The game server's client. Nothing in the game starts it: every match is played on the device.
class NetMgr final : public LegacyComponentSingleton<NetMgr> {
public:
    /// Runs the login chain, which blocks and throws if the server cannot be reached, and then connects the
    /// socket. Each of the two happens once a run.
    void ConnectServer();
    void connectSocketServer();

    /// `content` is a list of members, such as 'm':10. A blank one is not sent.
    void SendNetMessage(std::string_view content);

    /// Handlers get the id and the text of each successful reply, one reply a frame. They can be registered
    /// only once the socket client exists.
    void RegisterNetCallBack(SocketClient::ReplyHandler handler);

    void RemoveNetCallBack(auto* owner, auto method) {
        if (mSocketClient) {
            mSocketClient->RemoveCallBack(owner, method);
        }
    }

    static std::int64_t GetServerTime() { return HTTPClient::GetReallServerTime(); }

    void OnFrame() override;

private:
    std::optional<NetStruct> TakeReply();

    std::mutex mQueueLock;
    std::deque<NetStruct> NetCallBackQueue;
    std::optional<HTTPClient> mHttpClient;
    std::optional<SocketClient> mSocketClient; ///< After the queue, which its thread fills.
};

} // namespace Game
