#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A TCP client with a thread of its own, on which every handler runs. After the destructor none does.
class TcpConnection {
public:
    struct Handlers {
        /// Returns the first bytes to send, if any.
        std::function<std::string()> connected;
        std::function<void(const std::string& error)> connectFailed;
        /// The bytes of one read. If this throws, the connection ends with that error.
        std::function<void(std::string_view bytes)> received;
        std::function<void(const std::string& error)> writeFailed;
        /// The error is empty when the peer closed in good order. Not called after `Close`.
        std::function<void(const std::string& error)> ended;
    };

    TcpConnection(std::size_t readSize, Handlers handlers);
    ~TcpConnection();

    /// Starts connecting; call it once.
    void Connect(const std::string& host, std::uint16_t port);

    /// These three may be called from any thread. Writes leave whole and in order.
    bool IsConnected() const;
    void Write(std::string bytes);
    void Close();

private:
    class Socket;
    std::unique_ptr<Socket> m_Socket;
};

} // namespace engine
