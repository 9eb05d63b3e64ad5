#include "app/DataFolder.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/text/Utf8.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

using engine::Files::Descriptor;

constexpr const char* kLockFile = "lock";

/// How often a lock file that changed between being looked at and being opened is looked at again.
constexpr int kLooks = 3;

std::runtime_error AnotherCopy(const fs::path& folder) {
    return std::runtime_error(
        fmt::format("another copy of the game is already running on the data folder {}", folder.string()));
}

/// What stands in the lock file's place, in the player's words.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    return S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "something other than a file";
}

std::runtime_error CannotOpen(const fs::path& file, int cause) {
    return std::runtime_error(
        fmt::format("the game's lock file {} cannot be opened: {}", file.string(), std::strerror(cause)));
}

/// The lock file in the data folder, made if need be, for whatever looks for it there. The folder is locked
/// already, so that no other copy of the game is at work here meanwhile. The file is looked at before it is
/// opened, so that opening it cannot wake a device or the other end of a pipe, and what was opened is checked
/// to be what was looked at. A link in its place is removed rather than followed: the game's own lock file is
/// never one. Throws, naming the file, if something else is there or it cannot be opened.
Descriptor OpenLockFile(const Descriptor& folder, const fs::path& file) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (int look = 0; look < kLooks; ++look) {
        struct stat checked{};
        if (::fstatat(folder.Number(), kLockFile, &checked, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                throw CannotOpen(file, errno);
            }
            Descriptor made(folder, kLockFile, kFlags | O_CREAT | O_EXCL);
            if (made.IsOpen()) {
                return made;
            }
            if (errno != EEXIST) {
                throw CannotOpen(file, errno);
            }
        } else if (S_ISLNK(checked.st_mode)) {
            if (::unlinkat(folder.Number(), kLockFile, 0) != 0 && errno != ENOENT) {
                throw CannotOpen(file, errno);
            }
        } else if (!S_ISREG(checked.st_mode)) {
            throw std::runtime_error(
                fmt::format("{} is {}, not the game's lock file", file.string(), KindOf(checked.st_mode)));
        } else if (Descriptor opened(folder, kLockFile, kFlags); !opened.IsOpen()) {
            if (errno != ENOENT && errno != ELOOP) {
                throw CannotOpen(file, errno);
            }
        } else if (opened.IsPlainFile(checked)) {
            return opened;
        }
    }
    throw std::runtime_error(
        fmt::format("the game's lock file {} changed each time it was opened", file.string()));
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

DataFolder::DataFolder(const fs::path& path)
    : m_Path(fs::absolute(path)), m_Folder(engine::Files::HoldFolder(m_Path)) {
    if (!m_Folder || ::faccessat(m_Folder->Number(), ".", W_OK, 0) != 0) {
        const std::error_code problem(errno, std::generic_category());
        throw std::runtime_error(fmt::format("the data folder {} cannot be written: {}", m_Path.string(),
                                             m_Folder ? problem.message() : WhyNotMade(m_Path, problem)));
    }
    // The lock is held on the folder itself, so that nothing done to its lock file, or to a link on the way
    // to it, lets a second copy in. The system lets go of it however the process ends. A file system without
    // locks is no reason to refuse the player.
    if (::flock(m_Folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw AnotherCopy(m_Path);
    }
    // Locked too, for whatever looks for the lock file rather than at the folder.
    m_LockFile = OpenLockFile(*m_Folder, m_Path / kLockFile);
    if (::flock(m_LockFile.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw AnotherCopy(m_Path);
    }
}

Settings DataFolder::ReadSettings() const {
    const fs::path file = SettingsFile();
    const engine::Files::Reading read = engine::Files::ReadPlain(*m_Folder, file.filename());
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
