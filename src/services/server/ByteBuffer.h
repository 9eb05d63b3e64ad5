#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// Writes values into bytes, or reads them back. Integers are little-endian and floating-point numbers
/// big-endian. Reading past the end, and any use after `Close`, throws.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string data) : m_Bytes(std::move(data)) {}

    void WriteByte(std::uint8_t value);
    void WriteShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// The byte count as 16 bits, then the bytes; throws if the count does not fit.
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes);

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    std::string ReadBytes(std::size_t count);

    const std::string& ToBytes() const;
    std::size_t GetLength() const { return ToBytes().size(); }
    /// Nothing is ever held back, so this only checks that the buffer is open.
    void Flush() const { RequireOpen(); }
    void Close();

private:
    template <typename T>
    void Write(T value);
    template <typename T>
    T Read();
    void RequireOpen() const;

    std::string m_Bytes;
    std::size_t m_ReadPosition = 0;
    bool m_Closed = false;
};

} // namespace Game
