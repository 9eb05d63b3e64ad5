/*
 * Owns a uniquely named folder under the system's temporary directory for as long as the object
 * lives.
 */
#pragma once

#include "engine/core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace driver {

/// A new empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "cue-and-rail-XXXXXX";
        // Replaces the X's in place, so afterwards the pattern holds the real name.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
        }
        m_Path = pattern;
    }

    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // Takes the error instead of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }

    void Write(const std::filesystem::path& file, std::string_view bytes) const {
        engine::Files::Replace(m_Path / file, bytes);
    }

private:
    std::filesystem::path m_Path;
};

} // namespace driver
