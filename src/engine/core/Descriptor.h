#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct stat;

namespace engine::Files {

/// A file or folder the system holds open for us, closed when this goes. The files of the data folder are
/// reached through the functions of Files.h; this is what they, and the lock of the data folder, hold.
class Descriptor {
public:
    Descriptor() = default;
    /// Not open, with `errno` set, if it cannot be opened. Made with mode 0600 where `flags` say so.
    Descriptor(const std::filesystem::path& path, int flags);
    /// The entry `name` of an open folder.
    Descriptor(const Descriptor& folder, const char* name, int flags);
    Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_Number, other.m_Number);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Number() const { return m_Number; }
    bool IsOpen() const { return m_Number >= 0; }
    bool Sync() const;

    /// Whether it is the plain file that `checked` describes, not one put in its place since.
    bool IsPlainFile(const struct stat& checked) const;

    /// False if the bytes could not all be written.
    bool WriteAll(std::string_view bytes) const;
    /// At most `largest` bytes and one more, which tells that there were too many.
    std::optional<std::string> ReadAll(std::size_t largest) const;

private:
    int m_Number = -1;
};

} // namespace engine::Files
