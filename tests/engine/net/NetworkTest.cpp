/*
 * Tests that the end of a run stops requests still under way instead of waiting for their replies.
 * A loopback server holds each request back, the test ends the world meanwhile, and then it
 * compares the thread count with the one taken before the run. The counters and the over flag are
 * shared with the server's handler and guarded by the mutex.
 */
#include "engine/net/Network.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

#include <condition_variable>
#include <filesystem>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Linux lists each thread of the process as an entry in this folder.
std::size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

/// A server that keeps every request waiting until the test is over, or a minute at most.
class NetworkTest : public WorldTest {
protected:
    NetworkTest() {
        Fetch({.url = server.Url()}); // so that the server's own threads are all there
        server.Respond([this](const LoopbackServer::Request&) {
            std::unique_lock lock(mutex);
            ++asked;
            changed.notify_all();
            changed.wait_for(lock, 60s, [this] { return over; });
            ++replied;
            return LoopbackServer::Reply{};
        });
    }

    ~NetworkTest() override {
        {
            const std::scoped_lock lock(mutex);
            // Releases the waiting handlers before the members are destroyed; otherwise the server
            // could be held up for the full minute.
            over = true;
        }
        changed.notify_all();
    }

    void AwaitAsked() {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 5s, [this] { return asked > 0; }));
    }

    std::mutex mutex;
    std::condition_variable changed;
    int asked = 0;
    int replied = 0;
    bool over = false;
    // Declared last and so destroyed first, while the mutex and condition its handler uses still
    // exist.
    LoopbackServer server;
};

TEST_F(NetworkTest, RequestsUnderWayWhenTheRunEndsAreStoppedAndTheirThreadsJoined) {
    world.reset();
    const std::size_t threadsWithoutARun = ThreadCount();
    Restart();
    bool answered = false;
    const Object owner;
    Network::Post({.url = server.Url() + "/posted"});
    Network::Send({.url = server.Url() + "/sent"}, &owner, [&](const HttpResponse&) { answered = true; });
    // Without this the run could end before any request had reached the server, and the test would
    // show nothing.
    AwaitAsked();

    world.reset();
    {
        const std::scoped_lock lock(mutex);
        EXPECT_EQ(replied, 0) << "the end of the run waited for the server";
    }
    EXPECT_EQ(ThreadCount(), threadsWithoutARun);
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace engine
