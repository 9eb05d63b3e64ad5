#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Game {

/// The 32-bit value with its bytes in the opposite order.
std::uint32_t ReverseBytes(std::uint32_t value);

/// A frame of the game server's socket: the bytes 0 to 4, then as big-endian words 5, the body's size plus 4,
/// and 10001, then the body.
std::string EncodeFrame(std::string_view body);

/// Finds the frames in a stream of bytes, however the reads split or join them.
class FrameReader {
public:
    static constexpr std::uint32_t kMaxLength = 1U << 20;

    /// Calls `onBody` for each frame that these bytes complete. Throws on a length below 4 or above the
    /// limit.
    void OnReceive(std::string_view bytes, const std::function<void(std::string_view)>& onBody);

private:
    std::string mCurrentDP;                ///< Received and not yet consumed.
    std::uint32_t mCurrentDPIntactLen = 0; ///< The length field of the frame in hand; 0 before its header.
};

} // namespace Game
