#include "support/LoopbackServer.h"

#include <httplib.h>

struct LoopbackServer::State {
    void Handle(const httplib::Request& in, httplib::Response& out) {
        const std::scoped_lock lock(mutex);
        requests.push_back({in.method, in.target, in.body, in.get_header_value("Content-Type"),
                            in.get_header_value("Cookie")});
        const Reply reply = responder ? responder(requests.back()) : Reply();
        out.status = reply.status;
        out.body = reply.body;
        out.headers.insert(reply.headers.begin(), reply.headers.end());
        arrived.notify_all();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Request> requests;
    Responder responder;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const auto handle = [&state](const httplib::Request& in, httplib::Response& out) {
        state.Handle(in, out);
    };
    state.server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(m_State->port);
}

void LoopbackServer::Respond(Responder responder) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->responder = std::move(responder);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::size_t atLeast) const {
    std::unique_lock lock(m_State->mutex);
    m_State->arrived.wait_for(lock, std::chrono::seconds(10),
                              [&] { return m_State->requests.size() >= atLeast; });
    return m_State->requests;
}
