/*
 * Runs a TCP client on one thread that drives an `io_context`. Writes and closes are posted to
 * that thread, while the connected flag is atomic and read directly. `Start` resolves the host,
 * connects and leads to `OnConnect`, which sets off the chain of reads and queues the first bytes;
 * a finished write takes the following entry from the outbox. Read errors, a refusal by the
 * handler and a stalled write come together in `End`, which reports at most once.
 */
#include "engine/net/TcpConnection.h"

#include <atomic>
#include <deque>
#include <thread>

// One thread runs the handlers and a mutex guards their queue, so the fences around them add nothing, and the
// thread sanitizer cannot build with them.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace engine {

using asio::ip::tcp;

/// Only the socket's thread touches anything here but `m_Connected` and the context.
class TcpConnection::Socket {
public:
    Socket(std::size_t readSize, Handlers handlers)
        : m_Handlers(std::move(handlers)), m_Buffer(readSize, '\0') {}

    // Stopping makes `run` return after the handler in progress, so the join in the destructor of
    // `m_Thread`, the first member to go, does not wait for the network.
    ~Socket() { m_Context.stop(); }

    bool IsConnected() const { return m_Connected; }
    void Post(std::function<void()> work) { asio::post(m_Context, std::move(work)); }

    void Start(const std::string& host, std::uint16_t port) {
        // The lookup is queued before the thread starts, because `run` returns at once when the
        // context has no work.
        m_Resolver.async_resolve(
            host, std::to_string(port), [this](std::error_code error, const auto& found) {
                if (error || m_Closed) {
                    OnConnect(error);
                    return;
                }
                asio::async_connect(m_Socket, found,
                                    [this](std::error_code failure, auto&&) { OnConnect(failure); });
            });
        m_Thread = std::jthread([this] { m_Context.run(); });
    }

    void Enqueue(std::string bytes) {
        m_Outbox.push_back(std::move(bytes));
        // An entry stays in the outbox until its write completes, so a size of one means that
        // nothing was being written. With two entries queued, the handler of the first starts the
        // second.
        if (m_Outbox.size() == 1) {
            WriteNext();
        }
    }

    void Close() {
        // Closing the socket cancels its pending operations, but their handlers still run; this
        // flag keeps them from reporting.
        m_Closed = true;
        m_Connected = false;
        std::error_code ignored;
        m_Socket.close(ignored); // NOLINT(bugprone-unused-return-value): a socket that will not close is gone
    }

private:
    static constexpr std::chrono::seconds kWriteTimeout{1};

    void OnConnect(std::error_code error) {
        if (m_Closed) {
            return;
        }
        if (error) {
            Close();
            m_Handlers.connectFailed(error.message());
            return;
        }
        m_Socket.set_option(tcp::no_delay(true), error); // NOLINT(bugprone-unused-return-value): only slower
        m_Connected = true;
        ReadNext();
        Enqueue(m_Handlers.connected());
    }

    void ReadNext() {
        m_Socket.async_read_some(asio::buffer(m_Buffer), [this](std::error_code error, std::size_t count) {
            if (error || m_Closed) {
                End(error == asio::error::eof ? "" : error.message());
                return;
            }
            try {
                // The view points into `m_Buffer`, which the next read overwrites, so that read
                // starts only after the handler returns.
                m_Handlers.received(std::string_view(m_Buffer).substr(0, count));
                ReadNext();
            } catch (const std::exception& refusal) {
                End(refusal.what());
            }
        });
    }

    void WriteNext() {
        m_WriteTimer.expires_after(kWriteTimeout);
        // If the write takes a full second, `End` closes the socket, which aborts the write; its
        // handler then finds `m_Closed` set and stays silent.
        m_WriteTimer.async_wait([this](std::error_code cancelled) {
            if (!cancelled) {
                End("the peer takes no data");
            }
        });
        asio::async_write(m_Socket, asio::buffer(m_Outbox.front()),
                          [this](std::error_code error, std::size_t) {
                              m_WriteTimer.cancel();
                              m_Outbox.pop_front();
                              if (error && !m_Closed) {
                                  m_Handlers.writeFailed(error.message());
                              }
                              if (!m_Outbox.empty()) {
                                  WriteNext();
                              }
                          });
    }

    void End(const std::string& error) {
        if (!m_Closed) {
            Close();
            m_Handlers.ended(error);
        }
    }

    Handlers m_Handlers;
    std::string m_Buffer;
    std::deque<std::string> m_Outbox;
    std::atomic<bool> m_Connected = false;
    bool m_Closed = false;
    asio::io_context m_Context;
    tcp::resolver m_Resolver{m_Context};
    tcp::socket m_Socket{m_Context};
    asio::steady_timer m_WriteTimer{m_Context};
    std::jthread m_Thread; ///< Last, so that it is joined before the rest goes.
};

TcpConnection::TcpConnection(std::size_t readSize, Handlers handlers)
    : m_Socket(std::make_unique<Socket>(readSize, std::move(handlers))) {}

TcpConnection::~TcpConnection() = default;

void TcpConnection::Connect(const std::string& host, std::uint16_t port) {
    m_Socket->Start(host, port);
}

bool TcpConnection::IsConnected() const {
    return m_Socket->IsConnected();
}

void TcpConnection::Write(std::string bytes) {
    // The raw pointer suffices because work still queued at destruction is discarded with the
    // context, not run.
    m_Socket->Post([socket = m_Socket.get(), bytes = std::move(bytes)] { socket->Enqueue(bytes); });
}

void TcpConnection::Close() {
    m_Socket->Post([socket = m_Socket.get()] { socket->Close(); });
}

} // namespace engine
