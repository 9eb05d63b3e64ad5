#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on a free port of this machine that notes what it is asked. It answers each request on a
/// connection of its own, which it closes after the reply.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target; ///< The path with its query, as sent.
        std::string body;
        std::string contentType;
        std::string cookie;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::multimap<std::string, std::string> headers;
    };

    /// Called on the server's thread.
    using Responder = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url() const;

    /// Until this is called, every request gets an empty success.
    void Respond(Responder responder);

    /// The requests so far, after waiting a few seconds at most for there to be `atLeast`.
    std::vector<Request> Requests(std::size_t atLeast = 0) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
