/*
 * Builds frames and cuts them out of a byte stream. `FrameReader` gathers bytes until a header is
 * whole, remembers its length field, and hands over the body once it is complete. Unconsumed bytes
 * and the pending length carry over between calls, so a reader serves one stream, fed in order.
 */
#include "services/server/Frames.h"

#include <stdexcept>

#include <fmt/format.h>

#include "services/server/ByteBuffer.h"

namespace Game {
namespace {

// The explicit size is needed because the literal starts with a zero byte, which would otherwise
// end it at length 0.
constexpr std::string_view kMarker("\0\1\2\3\4", 5);
constexpr std::uint32_t kVersion = 5;
constexpr std::uint32_t kCommand = 10001;
constexpr std::uint32_t kWordSize = 4; // the length counts the command word too
constexpr std::size_t kLengthOffset = kMarker.size() + kWordSize;
constexpr std::size_t kHeaderSize = kMarker.size() + std::size_t{3} * kWordSize;

std::uint32_t ReadLength(std::string_view header) {
    ByteBuffer field{std::string(header.substr(kLengthOffset, kWordSize))};
    const std::uint32_t length = ReverseBytes(static_cast<std::uint32_t>(field.ReadInt()));
    // A length below 4 would wrap around when `OnReceive` subtracts the command word, and 0 is
    // kept to mean that no header has been read.
    if (length < kWordSize || length > FrameReader::kMaxLength) {
        throw std::runtime_error(fmt::format("bad frame length {}", length));
    }
    return length;
}

} // namespace

std::uint32_t ReverseBytes(std::uint32_t value) {
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

std::string EncodeFrame(std::string_view body) {
    ByteBuffer frame;
    frame.WriteBytes(kMarker);
    for (const std::uint32_t word :
         {kVersion, static_cast<std::uint32_t>(body.size()) + kWordSize, kCommand}) {
        frame.WriteInt(static_cast<std::int32_t>(ReverseBytes(word)));
    }
    frame.WriteBytes(body);
    return frame.ToBytes();
}

void FrameReader::OnReceive(std::string_view bytes, const std::function<void(std::string_view)>& onBody) {
    mCurrentDP += bytes;
    std::string_view waiting = mCurrentDP;
    while (true) {
        if (mCurrentDPIntactLen == 0 && waiting.size() >= kHeaderSize) {
            mCurrentDPIntactLen = ReadLength(waiting);
            waiting.remove_prefix(kHeaderSize);
        }
        // A length of 4 is an empty body, complete as soon as its header is.
        if (mCurrentDPIntactLen == 0 || waiting.size() < mCurrentDPIntactLen - kWordSize) {
            break;
        }
        // This view points into `mCurrentDP`, so it holds only during the callback, and the
        // erasing waits until after the loop.
        const std::string_view body = waiting.substr(0, mCurrentDPIntactLen - kWordSize);
        waiting.remove_prefix(body.size());
        mCurrentDPIntactLen = 0;
        onBody(body);
    }
    mCurrentDP.erase(0, mCurrentDP.size() - waiting.size());
}

} // namespace Game
