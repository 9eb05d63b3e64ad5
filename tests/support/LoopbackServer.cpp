/*
 * Serves HTTP/1.1 requests with asio on one background thread, while the test's thread sets the
 * responder and reads what arrived. `Accept` hands each connection to an `Exchange`, which goes
 * through `ReadHead`, `ReadBody` and `Answer` as its asynchronous steps finish. `Handle` is where
 * the two threads meet: the request list and the responder are touched only under the state's
 * mutex.
 */
#include "support/LoopbackServer.h"

// One thread runs the handlers, so the fences around them add nothing, and the thread sanitizer cannot build
// with them.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>

#include <condition_variable>
#include <istream>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>

using asio::ip::tcp;

// Built on the headers of the socket library, so that the thread sanitizer sees all that the server's thread
// does.
struct LoopbackServer::State {
    class Exchange;

    void Accept();

    Reply Handle(Request request) {
        // The lock is held while the responder runs, so a responder must not call `Respond` or
        // `Requests` on the same server: it would wait for itself.
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
        Reply reply = responder ? responder(requests.back()) : Reply();
        // A waiter gets the mutex only after `Handle` returns, so a request seen through
        // `Requests` has already been through the responder.
        arrived.notify_all();
        return reply;
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Request> requests;
    Responder responder;
    asio::io_context context;
    // Port 0 lets the system choose a free port, which `port` then reads back. The order of these
    // members matters: the acceptor needs the context, and the port needs the acceptor.
    tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)};
    std::uint16_t port = acceptor.local_endpoint().port();
    std::thread thread;
};

/// One request and its reply, on a connection that closes after it.
class LoopbackServer::State::Exchange final : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(tcp::socket socket, State& server) : m_Socket(std::move(socket)), m_Server(server) {}

    void Start() {
        // This may read beyond the blank line. The extra bytes stay in `m_Input` as the start of
        // the body. Each pending step holds a shared pointer to the exchange, so it lives until no
        // step is left.
        asio::async_read_until(m_Socket, m_Input, "\r\n\r\n",
                               [self = shared_from_this()](std::error_code error, std::size_t) {
                                   if (!error) {
                                       self->ReadHead();
                                   }
                               });
    }

private:
    void ReadHead() {
        std::istream head(&m_Input);
        std::string line;
        std::getline(head, line);
        std::istringstream(line) >> m_Request.method >> m_Request.target;
        std::size_t length = 0;
        bool waitsToContinue = false;
        // A line that is only a carriage return ends the head. Reading through the stream also
        // consumes the head, so afterwards `m_Input` holds nothing but body bytes.
        while (std::getline(head, line) && line != "\r") {
            line.pop_back(); // the carriage return
            const std::size_t colon = line.find(':');
            std::string name = line.substr(0, colon);
            // Header names are compared in lower case, since HTTP ignores their case.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            const std::size_t start = line.find_first_not_of(' ', colon + 1);
            const std::string value = start == std::string::npos ? "" : line.substr(start);
            if (name == "content-type") {
                m_Request.contentType = value;
            } else if (name == "cookie") {
                m_Request.cookie = value;
            } else if (name == "content-length") {
                length = std::stoul(value);
            } else if (name == "expect") {
                waitsToContinue = value == "100-continue";
            }
        }
        // The smaller of the two is subtracted so that the unsigned result cannot wrap: with a
        // length of 10 and 4 bytes buffered 6 are missing, with 12 buffered none.
        const std::size_t missing = length - std::min(length, m_Input.size());
        // Such a client holds its body back until it is told to continue, so the interim reply has
        // to be written before the body is read.
        if (missing > 0 && waitsToContinue) {
            m_Output = "HTTP/1.1 100 Continue\r\n\r\n";
            // The write does not copy the text, hence the member `m_Output`: a local string would
            // be gone before the write ends.
            asio::async_write(m_Socket, asio::buffer(m_Output),
                              [self = shared_from_this(), length](std::error_code error, std::size_t) {
                                  if (!error) {
                                      self->ReadBody(length);
                                  }
                              });
        } else {
            ReadBody(length);
        }
    }

    void ReadBody(std::size_t length) {
        const std::size_t missing = length - std::min(length, m_Input.size());
        // With nothing missing this completes without waiting for the client, so requests without
        // a body take the same path.
        asio::async_read(m_Socket, m_Input, asio::transfer_exactly(missing),
                         [self = shared_from_this(), length](std::error_code error, std::size_t) {
                             if (!error) {
                                 self->Answer(length);
                             }
                         });
    }

    void Answer(std::size_t length) {
        m_Request.body.assign(asio::buffers_begin(m_Input.data()),
                              asio::buffers_begin(m_Input.data()) + length);
        // Noted now, because the next line moves the request away.
        const bool isHead = m_Request.method == "HEAD";
        const Reply reply = m_Server.Handle(std::move(m_Request));
        // The reason phrase after the status may be empty, but the space before it has to stay. A
        // HEAD reply still gives the length of the body that it leaves out.
        m_Output = fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\nConnection: close\r\n", reply.status,
                               reply.body.size());
        for (const auto& [name, value] : reply.headers) {
            m_Output += fmt::format("{}: {}\r\n", name, value);
        }
        m_Output += "\r\n";
        if (!isHead) {
            m_Output += reply.body;
        }
        asio::async_write(m_Socket, asio::buffer(m_Output),
                          [self = shared_from_this()](std::error_code, std::size_t) {
                              std::error_code ignored;
                              // Done even if the write failed; the exchange ends here either way,
                              // and its socket closes with it.
                              self->m_Socket.shutdown(tcp::socket::shutdown_both, ignored);
                          });
    }

    tcp::socket m_Socket;
    State& m_Server;
    asio::streambuf m_Input;
    Request m_Request;
    std::string m_Output;
};

void LoopbackServer::State::Accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) {
            return;
        }
        std::make_shared<Exchange>(std::move(socket), *this)->Start();
        // Asks for the next connection at once, so several exchanges can be under way on the one
        // thread.
        Accept();
    });
}

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    // Accepting comes before the thread starts, because `run` returns at once when the context has
    // no work.
    m_State->Accept();
    m_State->thread = std::thread([&context = m_State->context] { context.run(); });
}

LoopbackServer::~LoopbackServer() {
    // The pending accept would keep `run` going for ever, so the context is stopped before the
    // join. The state goes only after the thread has ended.
    m_State->context.stop();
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
    // A timeout is not an error: the caller gets what has come by then and must check the size.
    // With 0 there is no wait.
    m_State->arrived.wait_for(lock, std::chrono::seconds(10),
                              [&] { return m_State->requests.size() >= atLeast; });
    return m_State->requests;
}
