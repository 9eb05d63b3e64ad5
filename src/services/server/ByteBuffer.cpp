/*
 * Appends values to one byte string and reads them back from a position that moves forward. The
 * typed methods pass through `Write` and `Read`, which convert between machine and wire order;
 * these rest on `WriteBytes` and `ReadBytes`, where a closed buffer or a read past the end is
 * caught. Writing appends and leaves the read position alone.
 */
#include "services/server/ByteBuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace Game {
namespace {

template <typename T>
using BytesOf = std::array<char, sizeof(T)>;

/// From the machine's byte order to the wire's, or back.
template <typename T>
BytesOf<T> Reorder(BytesOf<T> bytes) {
    // Reversing twice restores the bytes, so one function serves both directions. On a
    // little-endian machine the int 1 stays 01 00 00 00, while the float 1.0 becomes 3F 80 00 00.
    const std::endian wire = std::is_floating_point_v<T> ? std::endian::big : std::endian::little;
    if (wire != std::endian::native) {
        std::ranges::reverse(bytes);
    }
    return bytes;
}

} // namespace

template <typename T>
void ByteBuffer::Write(T value) {
    const BytesOf<T> bytes = Reorder<T>(std::bit_cast<BytesOf<T>>(value));
    WriteBytes({bytes.data(), bytes.size()});
}

template <typename T>
T ByteBuffer::Read() {
    BytesOf<T> bytes{};
    std::ranges::copy(ReadBytes(sizeof(T)), bytes.begin());
    return std::bit_cast<T>(Reorder<T>(bytes));
}

void ByteBuffer::WriteByte(std::uint8_t value) {
    Write(value);
}

void ByteBuffer::WriteShort(std::uint16_t value) {
    Write(value);
}

void ByteBuffer::WriteInt(std::int32_t value) {
    Write(value);
}

void ByteBuffer::WriteLong(std::int64_t value) {
    Write(value);
}

void ByteBuffer::WriteFloat(float value) {
    Write(value);
}

void ByteBuffer::WriteDouble(double value) {
    Write(value);
}

void ByteBuffer::WriteString(std::string_view text) {
    // Checked before anything is written, so a refused text leaves the buffer unchanged; 65535
    // bytes still fit.
    if (text.size() > UINT16_MAX) {
        throw std::length_error("ByteBuffer: the text is too long");
    }
    WriteShort(static_cast<std::uint16_t>(text.size()));
    WriteBytes(text);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
    RequireOpen();
    m_Bytes += bytes;
}

std::uint8_t ByteBuffer::ReadByte() {
    return Read<std::uint8_t>();
}

std::uint16_t ByteBuffer::ReadShort() {
    return Read<std::uint16_t>();
}

std::int32_t ByteBuffer::ReadInt() {
    return Read<std::int32_t>();
}

std::int64_t ByteBuffer::ReadLong() {
    return Read<std::int64_t>();
}

float ByteBuffer::ReadFloat() {
    return Read<float>();
}

double ByteBuffer::ReadDouble() {
    return Read<double>();
}

std::string ByteBuffer::ReadString() {
    // If the text is cut short, the throw comes after the two length bytes have been consumed.
    return ReadBytes(ReadShort());
}

std::string ByteBuffer::ReadBytes(std::size_t count) {
    // Subtracting avoids the overflow that adding a huge count to the position could cause: with
    // 10 bytes and position 8, a count of 2 passes and 3 throws.
    if (count > GetLength() - m_ReadPosition) {
        throw std::out_of_range("ByteBuffer: read past the end");
    }
    m_ReadPosition += count;
    return m_Bytes.substr(m_ReadPosition - count, count);
}

const std::string& ByteBuffer::ToBytes() const {
    RequireOpen();
    return m_Bytes;
}

void ByteBuffer::Close() {
    m_Bytes.clear();
    m_Closed = true;
}

void ByteBuffer::RequireOpen() const {
    if (m_Closed) {
        throw std::logic_error("ByteBuffer: used after Close");
    }
}

} // namespace Game
