#include "app/DataFolder.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/text/Utf8.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

/// The lock file, made if need be. A link in its place is removed rather than followed: the game's own lock
/// file is never one. Copies that start at once could each find the link and the later one remove the file
/// the first made in its place, and both run; so the link is removed and the file made under a lock of the
/// data folder itself, and a copy that found the link looks again once it holds that lock.
int OpenLockFile(const fs::path& file) {
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int number = ::open(file.c_str(), kFlags, 0600);
    if (number < 0 && errno == ELOOP) {
        // Without locks in the file system this is not guarded, and is tried all the same. Released when the
        // folder is closed.
        const engine::Files::Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
        while (folder.IsOpen() && ::flock(folder.Number(), LOCK_EX) != 0 && errno == EINTR) {
        }
        number = ::open(file.c_str(), kFlags, 0600);
        if (number < 0 && errno == ELOOP && ::unlink(file.c_str()) == 0) {
            number = ::open(file.c_str(), kFlags, 0600);
        }
    }
    struct stat status{};
    if (number >= 0 && (::fstat(number, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(number);
        throw std::runtime_error(
            fmt::format("the data folder's lock file {} is not a plain file", file.string()));
    }
    return number;
}

/// Why the folder could not be made, in the player's words: a link on the way that leads nowhere is named as
/// what it is, where the system would only say that something exists.
std::string WhyNotMade(const fs::path& folder, const std::error_code& problem) {
    for (fs::path place = folder; place.has_relative_path(); place = place.parent_path()) {
        std::error_code unknown;
        if (fs::is_symlink(fs::symlink_status(place, unknown)) &&
            fs::status(place, unknown).type() == fs::file_type::not_found) {
            return fmt::format("{} is a link to {}, which does not exist", place.string(),
                               fs::read_symlink(place, unknown).string());
        }
    }
    return problem.message();
}

} // namespace

fs::path DataFolder::Default() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value != nullptr ? value : "");
    };
    if (const fs::path dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "cue-and-rail";
    }
    // A relative XDG_DATA_HOME is not to be used, by the convention that defines it.
    if (variable("HOME").empty()) {
        throw std::runtime_error(fmt::format("{} HOME is not set; name a data folder with --data-dir",
                                             variable("XDG_DATA_HOME").empty()
                                                 ? "neither XDG_DATA_HOME nor"
                                                 : "XDG_DATA_HOME is not a full path and"));
    }
    return variable("HOME") / ".local/share/cue-and-rail";
}

DataFolder::DataFolder(const fs::path& path) : m_Path(fs::absolute(path)) {
    const std::error_code problem = engine::Files::HoldFolder(m_Path)
                                        ? std::error_code()
                                        : std::error_code(errno, std::generic_category());
    if (!problem && ::access(m_Path.c_str(), W_OK) == 0) {
        m_LockFile = OpenLockFile(m_Path / "lock");
    }
    if (m_LockFile < 0) {
        throw std::runtime_error(fmt::format("the data folder {} cannot be written: {}", m_Path.string(),
                                             problem ? WhyNotMade(m_Path, problem) : std::strerror(errno)));
    }
    // The system lets go of the lock however the process ends. A file system without locks is no reason
    // to refuse the player.
    if (::flock(m_LockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(m_LockFile);
        throw std::runtime_error(fmt::format(
            "another copy of the game is already running on the data folder {}", m_Path.string()));
    }
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : m_Path(std::move(other.m_Path)), m_LockFile(std::exchange(other.m_LockFile, -1)) {}

DataFolder::~DataFolder() {
    if (m_LockFile >= 0) {
        ::close(m_LockFile);
    }
}

Settings DataFolder::ReadSettings() const {
    const fs::path file = SettingsFile();
    const engine::Files::Reading read = engine::Files::ReadPlain(file);
    try {
        if (!read.problem.empty()) {
            throw std::runtime_error(read.problem);
        }
        return read.bytes ? ParseSettings(*read.bytes) : Settings();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Settings ParseSettings(std::string_view text) {
    if (!engine::utf8::IsValid(text)) {
        throw std::runtime_error("not UTF-8");
    }
    // The parser's own message quotes the text, which may hold the password.
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    if (!json || !json->IsObject()) {
        throw std::runtime_error("this is not a JSON object");
    }
    Settings settings;
    for (const auto& [key, value] : json->Entries()) {
        const std::optional<std::string> setting = value.Get<std::string>();
        if (!setting) {
            throw std::runtime_error(fmt::format("the value of \"{}\" is not a text in quotes", key));
        }
        settings[key] = *setting;
    }
    return settings;
}

} // namespace app
