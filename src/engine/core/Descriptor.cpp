/*
 * Owns one open file number, reads, writes and syncs through it, and closes it on destruction.
 * Failed system calls come back as false or nothing rather than as exceptions.
 */
#include "engine/core/Descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::Files {

namespace fs = std::filesystem;

// O_CLOEXEC keeps the number from programs we start. The mode 0600 matters only when the flags
// create a file.
Descriptor::Descriptor(const fs::path& path, int flags)
    : m_Number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}

// The name is resolved against the open folder itself, so renaming that folder meanwhile makes no
// difference.
Descriptor::Descriptor(const Descriptor& folder, const char* name, int flags)
    : m_Number(::openat(folder.m_Number, name, flags | O_CLOEXEC, 0600)) {}

Descriptor::~Descriptor() {
    if (IsOpen()) {
        ::close(m_Number);
    }
}

bool Descriptor::Sync() const {
    return ::fsync(m_Number) == 0;
}

bool Descriptor::IsPlainFile(const struct stat& checked) const {
    struct stat status{};
    // Device and inode together identify a file, whatever its path.
    return ::fstat(m_Number, &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == checked.st_dev &&
           status.st_ino == checked.st_ino;
}

bool Descriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_Number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take only part of the bytes, so the rest goes round again. An interrupted
        // one returns -1, counts as 0 and is retried.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

std::optional<std::string> Descriptor::ReadAll(std::size_t largest) const {
    std::string bytes;
    std::array<char, 65536> buffer;
    while (bytes.size() <= largest) {
        // With a limit of 10 this stops at 11 bytes, which shows the caller the excess. The loop
        // condition keeps the subtraction from wrapping.
        const std::size_t wanted = std::min(buffer.size(), largest - bytes.size() + 1);
        const ssize_t count = ::read(m_Number, buffer.data(), wanted);
        if (count == 0) {
            break;
        }
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return bytes;
}

} // namespace engine::Files
