/*
 * Drives the game's server client against two local far ends: an HTTP server that answers the four
 * login steps from `replies`, and a `Peer` that holds the socket to which the last step leads.
 * `Connect` logs in, accepts the socket, checks the greeting and registers a callback that fills
 * `delivered`. The socket works on a thread of its own, so tests run frames until a result shows.
 * The last two tests take the frame reader and the byte buffer by themselves.
 */
#include "engine/core/Time.h"
#include "framework/AppConst.h"
#include "services/server/ByteBuffer.h"
#include "services/server/NetMgr.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

namespace Game {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using Request = LoopbackServer::Request;

/// The far end of the socket, on a free port of this machine.
class Peer {
public:
    Peer() {
        // The port is left at 0, so the system picks a free one; `getsockname` can read it back
        // only after `bind`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // Bounds the wait in `accept`, so that a client that stays away costs ten seconds and does
        // not hang the run.
        const timeval patience{.tv_sec = 10};
        ::setsockopt(m_Listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(::bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(m_Listener, 1);
        ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Peer() {
        ::close(m_Connection);
        ::close(m_Listener);
    }

    // The new connection is accepted before the old one is closed. The first time the old value is
    // -1, and closing that merely fails.
    void Accept() { ::close(std::exchange(m_Connection, ::accept(m_Listener, nullptr, nullptr))); }
    void Send(const std::string& bytes) const {
        ::send(m_Connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    void HangUp() const { ::shutdown(m_Connection, SHUT_WR); }

    std::string Receive(std::size_t count) const {
        std::string bytes(count, '\0');
        bytes.resize(std::max<ssize_t>(0, ::recv(m_Connection, bytes.data(), count, MSG_WAITALL)));
        return bytes;
    }

    int port = 0;

private:
    int m_Listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int m_Connection = -1;
};

class ServerClientTest : public WorldTest {
protected:
    ServerClientTest() {
        options.settings["server_url"] = server.Url();
        replies = {R"({"s":1,"nt":1900000000123})", R"({"s":"1","uid":77})",
                   R"({"s":1,"se":[{"id":3},{"id":4}]})",
                   fmt::format(R"({{"s":1,"login_token":"s3cret","ts":["127.0.0.1",{}]}})", peer.port)};
    }

    // The world belongs to a base class and would outlive the members below. It is ended first,
    // since the callback given to the client writes to them.
    ~ServerClientTest() override { world.reset(); }

    /// Starts a new run and logs in against `replies`.
    void LogIn() {
        Restart();
        logged.clear();
        Log::AddListener(this, [this](const LogEntry& entry) { logged.push_back(entry.message); });
        // The step counter lives in the handler, so each login begins again at the first reply.
        // `replies` is copied, so a change to it takes effect at the next `LogIn`; a fifth request
        // would make `at` throw.
        server.Respond([step = std::size_t{0}, replies = replies](const Request&) mutable {
            return LoopbackServer::Reply{.body = replies.at(step++),
                                         .headers = {{"Set-Cookie", "session=abc"}}};
        });
        NetMgr::Instance()->ConnectServer();
    }

    void Connect() {
        LogIn();
        peer.Accept();
        // The values come from the login replies: `uid` 77, the token as `lk`, and for `__etc` the
        // 1900000000123 of `nt` divided by 1000.
        const std::string greeting = EncodeFrame("{'m':1, 'uid':'77', 'lk':'s3cret' ,'__etc':1900000000}");
        EXPECT_EQ(peer.Receive(greeting.size()), greeting);
        NetMgr::Instance()->RegisterNetCallBack({NetMgr::Instance(), [this](int mid, const std::string&) {
                                                     delivered.push_back(mid);
                                                     deliveryFrames.insert(Time::FrameCount());
                                                 }});
    }

    /// Runs frames while the socket's thread works.
    void RunUntil(const std::function<bool()>& done) {
        // Gives up after 10000 rounds of at least a millisecond each; the caller's own check then
        // fails.
        for (int tries = 0; tries < 10000 && !done(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
    }

    std::vector<std::string> AwaitErrors() {
        RunUntil([] { return !Log::Errors().empty(); });
        return TakeErrors();
    }

    LoopbackServer server;
    Peer peer;
    std::vector<std::string> replies;
    std::vector<std::string> logged;
    std::vector<int> delivered;
    std::set<std::int64_t> deliveryFrames;
};

TEST_F(ServerClientTest, LogsInGreetsAndSendsExactFrames) {
    Connect();
    const std::vector<Request> requests = server.Requests();
    EXPECT_THAT(requests,
                ElementsAre(Field(&Request::body, "p={'m':5001}"),
                            Field(&Request::body,
                                  "p={'m':1, 'username':'tq', 'token':'', 'pt':0, 'rt':1, 'flag':'ofgxni'}"),
                            Field(&Request::body, "p={'m':5000}"),
                            Field(&Request::body, "p={'m':2, 'sid': 3}")));
    EXPECT_THAT(requests, Each(AllOf(Field(&Request::target, "/msg"),
                                     Field(&Request::contentType, "application/x-www-form-urlencoded"))));
    EXPECT_EQ(requests.at(0).cookie, "");
    EXPECT_EQ(requests.at(3).cookie, "session=abc");

    NetMgr::Instance()->SendNetMessage("  ");
    NetMgr::Instance()->SendNetMessage("'m':10");
    // A frame is 9 opening bytes, a big-endian length, 4 more bytes and the text. The length
    // counts what follows it, 4 + 28 = 32 or 0x20, and 9 + 4 + 32 makes 45. The blank message
    // before must send nothing, or its bytes would be read here.
    EXPECT_EQ(peer.Receive(45), "\0\1\2\3\4\0\0\0\5\0\0\0\x20\0\0\x27\x11{'m':10 ,'__etc':1900000000}"s);

    world.reset();
    EXPECT_THAT(logged, Contains(HasSubstr("获取Token信息成功")));
    EXPECT_THAT(logged, Each(AllOf(Not(HasSubstr("s3cret")), Not(HasSubstr("807139")))));
}

TEST_F(ServerClientTest, AnAccountNameCannotAddMembersOrFields) {
    // Refuses the second step, so that the request with the account name is the last one made.
    replies[1] = R"({"s":0})";
    const std::pair<std::string, std::string> cases[] = {
        {"李 x.y-z@q", "'李 x.y-z@q'"},
        {"a','pt':9&b=%27\\", R"('a\u0027,\u0027pt\u0027:9%26b=%2527\u005c')"}};
    for (const auto& [account, onTheWire] : cases) {
        options.settings["account"] = account;
        LogIn();
        EXPECT_THAT(server.Requests().back().body, HasSubstr("'username':" + onTheWire + ", 'token'"));
    }
}

TEST_F(ServerClientTest, ARefusalOrAMalformedReplyEndsTheChainAtThatStep) {
    const std::vector<std::string> good = replies;
    for (std::size_t step = 0; step < good.size(); ++step) {
        // A refusal, a success without the member the step needs, JSON cut short, and members of
        // the wrong type or range, such as port 70000 where 65535 is the highest.
        for (const char* bad :
             {R"({"s":0})", R"({"s":1})", R"({"login_token":"s3cret")",
              R"({"s":1,"nt":"soon","uid":[],"se":[7],"login_token":"s3cret","ts":["h",70000]})"}) {
            replies = good;
            replies[step] = bad;
            const std::size_t before = server.Requests().size();
            LogIn();
            // With the bad reply at index 2, the requests for 0, 1 and 2 are made and no fourth: 2
            // + 1 = 3.
            EXPECT_THAT(server.Requests(), SizeIs(before + step + 1)) << bad;
            EXPECT_THAT(logged.back(), HasSubstr("失败")) << bad;
            EXPECT_THAT(logged, Each(Not(HasSubstr("s3cret"))));
        }
    }
    Restart();
    server.Respond([](const Request&) { return LoopbackServer::Reply{.status = 500}; });
    EXPECT_THROW(NetMgr::Instance()->ConnectServer(), std::runtime_error);
}

TEST_F(ServerClientTest, SuccessfulRepliesArriveInOrderOneAFrame) {
    Connect();
    const std::string last = EncodeFrame(R"({"m":12,"s":1})");
    // The last frame is cut after 16 bytes, one short of the 17 that come before its text, so the
    // reader has to keep an incomplete header. The frames with `m` 2 and with `s` 0 are not
    // delivered.
    peer.Send(EncodeFrame(R"({"m":10,"s":1})") + EncodeFrame(R"({"m":2,"s":1})") +
              EncodeFrame(R"({"m":9,"s":0})") + EncodeFrame(R"({"m":11,"s":1})") + last.substr(0, 16));
    RunUntil([this] { return delivered.size() == 2; });
    peer.Send(last.substr(16));
    RunUntil([this] { return delivered.size() == 3; });
    EXPECT_THAT(delivered, ElementsAre(10, 11, 12));
    EXPECT_THAT(deliveryFrames, SizeIs(3));
}

TEST_F(ServerClientTest, ABadFrameOrAHangUpEndsTheConnection) {
    const std::string start = "\0\1\2\3\4\0\0\0\5"s;
    // The length covers the 4 bytes before the text, so 3 is too small; 0x00100001 is 1048577, one
    // above 2 to the power of 20. `[1]` comes in a well-formed frame, but it is not an object.
    const std::pair<std::string, std::string> cases[] = {
        {start + "\0\0\0\3...."s, "bad frame length 3 Distype:>Exception"},
        {start + "\0\x10\0\1...."s, "bad frame length 1048577 Distype:>Exception"},
        {EncodeFrame("[1]"), "Distype:>Exception"},
        {"", "Connection was closed by the server:>bytesRead < 1 Distype:>Disconnect"}};
    for (const auto& [bytes, message] : cases) {
        Connect();
        peer.Send(bytes);
        // The hang-up follows in every case, yet one error is expected: a bad frame has already
        // ended the connection.
        peer.HangUp();
        EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr(message)));
        NetMgr::Instance()->SendNetMessage("'m':10");
        EXPECT_THAT(TakeErrors(), ElementsAre("client.connected----->>false"));
    }
    replies.back() = R"({"s":1,"login_token":"t","ts":["127.0.0.1","1"]})";
    LogIn();
    EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("refused")));
}

TEST(FrameReader, FindsEveryFrameHoweverTheBytesArrive) {
    constexpr std::size_t kFrames = 20000;
    std::string stream;
    for (std::size_t index = 0; index < kFrames; ++index) {
        stream += EncodeFrame(std::to_string(index));
    }
    for (const std::size_t readSize : {std::size_t{1}, std::size_t{16}, stream.size()}) {
        FrameReader reader;
        std::size_t inOrder = 0;
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            // A body counts only if it is the next number, so a lost or swapped frame leaves the
            // count short of `kFrames`.
            reader.OnReceive(std::string_view(stream).substr(at, readSize),
                             [&](std::string_view body) { inOrder += body == std::to_string(inOrder); });
        }
        EXPECT_EQ(inOrder, kFrames);
    }

    // The largest frame allowed is waited for, however long it takes to come.
    FrameReader reader;
    // The length includes the 4 bytes ahead of the text, so this body brings it to exactly
    // `kMaxLength`.
    const std::string largest = EncodeFrame(std::string(FrameReader::kMaxLength - 4, 'x'));
    std::size_t bodies = 0;
    reader.OnReceive(std::string_view(largest).substr(0, 1000), [&](std::string_view) { ++bodies; });
    EXPECT_EQ(bodies, 0);
    reader.OnReceive(std::string_view(largest).substr(1000), [&](std::string_view) { ++bodies; });
    EXPECT_EQ(bodies, 1);
}

TEST(ByteBuffer, IntegersAreLittleEndianAndFloatsBigEndian) {
    ByteBuffer writer;
    writer.WriteInt(-2);
    writer.WriteFloat(1);
    writer.WriteString("é");
    // -2 is FE FF FF FF with its lowest byte first, and 1.0 is 3F 80 00 00 with its highest first.
    // The string begins with a two-byte length, lowest byte first, that counts bytes and not
    // characters: `é` takes 2 in UTF-8.
    EXPECT_EQ(writer.ToBytes(), "\xFE\xFF\xFF\xFF\x3F\x80\0\0\2\0é"s);

    ByteBuffer reader(writer.ToBytes());
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadString(), "é");
    EXPECT_THROW(reader.ReadByte(), std::out_of_range);
}

} // namespace
} // namespace Game
