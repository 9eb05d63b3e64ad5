#include "engine/core/Files.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBytesPerMegabyte = std::size_t{1} << 20;

/// Folders are made as the system's own tools make them: whatever the user's mask allows.
constexpr mode_t kFolderMode = 0777;

[[noreturn]] void Fail(int cause, const fs::path& path) {
    throw std::system_error(cause, std::generic_category(), "cannot write " + path.string());
}

std::string Because(int cause) {
    return std::generic_category().message(cause);
}

std::string TooLarge(std::size_t largest) {
    return largest % kBytesPerMegabyte == 0 ? fmt::format("larger than {} MB", largest / kBytesPerMegabyte)
                                            : fmt::format("larger than {} bytes", largest);
}

/// What stands in the way of a path is the game's to mend; a refusal is the system's. The game's own names
/// are short, so a name too long is one that a link in the way leads to.
bool IsRefusal(int cause) {
    return cause != ENOENT && cause != ENOTDIR && cause != ELOOP && cause != ENAMETOOLONG;
}

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY;

/// How often a file that changed between being looked at and being opened is looked at again.
constexpr int kLooks = 3;

/// Makes the folder `name` in `parent`. The new folder lasts through a power cut only once the parent is
/// synced too.
bool MakeFolder(const Descriptor& parent, const char* name) {
    if (::mkdirat(parent.Number(), name, kFolderMode) != 0) {
        return false;
    }
    parent.Sync();
    return true;
}

/// The folder at `path` as the system finds it, links and all, made with the folders above it if need be.
/// Not open, with `errno` set, if it cannot be had.
Descriptor OpenOrMake(const fs::path& given) {
    const fs::path path = given.has_filename() ? given : given.parent_path();
    Descriptor folder(path, kFolderFlags);
    if (folder.IsOpen() || errno != ENOENT || !path.has_relative_path()) {
        return folder;
    }
    const Descriptor parent = OpenOrMake(path.parent_path());
    if (!parent.IsOpen()) {
        return {};
    }
    const std::string name = path.filename();
    if (!MakeFolder(parent, name.c_str()) && errno != EEXIST) {
        return {};
    }
    folder = Descriptor(parent, name.c_str(), kFolderFlags);
    if (!folder.IsOpen() && errno == ENOENT) {
        errno = EEXIST; // a link that leads nowhere stands in its place
    }
    return folder;
}

/// How the folders on a path are reached: a write makes those that are missing and puts a folder of the
/// game's own in the place of a link; a look opens only the folders that are there, and changes nothing.
enum class Reach { Write, Look };

/// The folder `name` in `parent`, made if need be. A link in its place is moved aside, as the same name with
/// ".damaged" added, and a folder is made there, so that nothing is written where it leads; `shown`, its
/// path, is named in the warning. Not open, with `errno` set, if it cannot be had.
Descriptor OpenSubfolder(const Descriptor& parent, const char* name, const fs::path& shown, Reach reach) {
    constexpr int kFlags = kFolderFlags | O_NOFOLLOW;
    Descriptor folder(parent, name, kFlags);
    struct stat status{};
    if (folder.IsOpen() || reach == Reach::Look ||
        ::fstatat(parent.Number(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (!folder.IsOpen() && reach == Reach::Write && errno == ENOENT && MakeFolder(parent, name)) {
            folder = Descriptor(parent, name, kFlags);
        }
        return folder;
    }
    if (!S_ISLNK(status.st_mode)) {
        return folder;
    }
    // The link is moved aside in one step, so that a run cut short before the folder is made, or before
    // anything is written in it, still finds the sign that the start takes for a save kept aside. Where a
    // folder is aside already, that folder is the sign, and the link is removed instead. Whatever but a
    // folder still stands at the name then goes: a rename between two names of one link changes nothing.
    const std::string aside = std::string(name) + ".damaged";
    const bool isKept = ::renameat(parent.Number(), name, parent.Number(), aside.c_str()) == 0;
    if ((isKept || errno == EISDIR) && (::unlinkat(parent.Number(), name, 0) == 0 || errno == ENOENT) &&
        MakeFolder(parent, name)) {
        // Said once: from now on a folder stands there.
        Log::Warning(
            "{} was a link, which the game does not follow inside its data folder: it is now a folder "
            "of its own{}, and where the link led is left as it was",
            shown.string(), isKept ? fmt::format(", the link is kept as {}.damaged", shown.string()) : "");
        folder = Descriptor(parent, name, kFlags);
    }
    return folder;
}

/// The absolute path in its plainest form, without a slash at its end.
fs::path Normal(const fs::path& path) {
    const fs::path normal = fs::absolute(path).lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

/// The data folder of a run: its path, which tells what lies below it, and the folder itself, opened once as
/// the run began, from which all that lies below it is reached.
struct Root {
    fs::path path;
    std::shared_ptr<const Descriptor> folder;
};

/// Read on the caller's thread, since the writer thread has no world to ask.
Root DataRoot() {
    return {World::Options().dataFolder, World::Options().heldDataFolder};
}

/// The path as it lies below the data folder, or nothing if it lies outside it.
std::optional<fs::path> Below(const fs::path& path, const fs::path& root) {
    if (root.empty()) {
        return std::nullopt;
    }
    fs::path below = Normal(path).lexically_relative(Normal(root));
    if (below.empty() || *below.begin() == "..") {
        return std::nullopt;
    }
    return below;
}

/// Where a path is found from, for what follows links as the system does: below the data folder, the folder
/// held for the run and the rest of the path; elsewhere, the path itself (no folder).
struct Place {
    const Descriptor* folder = nullptr;
    fs::path name;

    int Base() const { return folder != nullptr ? folder->Number() : AT_FDCWD; }
    Descriptor Open(int flags) const {
        return folder != nullptr ? Descriptor(*folder, name.c_str(), flags) : Descriptor(name, flags);
    }
};

/// The place of the path; `root` must outlive it.
Place Locate(const fs::path& path, const Root& root) {
    std::optional<fs::path> below = root.folder ? Below(path, root.path) : std::nullopt;
    return below ? Place{root.folder.get(), std::move(*below)} : Place{nullptr, path};
}

/// The folder, made if need be. The data folder, `root`, is the one held for the run, whatever has become of
/// its path since; a run that could not open it at its start opens it by its path as given, so that it is
/// the folder the system finds for it, even through a link and a ".." after it. Below it, where the game's
/// own names hold no "..", each folder is opened without following a link. A look is asked only below the
/// held data folder.
Descriptor OpenFolder(const fs::path& folder, const Root& root, Reach reach = Reach::Write) {
    const std::optional<fs::path> below = Below(folder, root.path);
    if (!below) {
        return OpenOrMake(folder);
    }
    Descriptor current =
        root.folder ? Descriptor(*root.folder, ".", kFolderFlags) : OpenOrMake(fs::absolute(root.path));
    fs::path shown = root.path;
    for (const fs::path& name : *below) {
        if (current.IsOpen() && name != ".") {
            shown /= name;
            current = OpenSubfolder(current, name.c_str(), shown, reach);
        }
    }
    return current;
}

/// `Replace`, with the data folder given, since the writer thread has no world to ask.
void ReplaceBelow(const fs::path& path, std::string_view bytes, const Root& root) {
    const fs::path file = Normal(path);
    const std::string name = file.filename();
    const std::string temporary = name + ".new";
    const Descriptor folder = OpenFolder(file.parent_path(), root);
    if (!folder.IsOpen()) {
        Fail(errno, path);
    }
    // A stale temporary file goes first, and so does a link planted in its place; the new one is ours alone.
    if (::unlinkat(folder.Number(), temporary.c_str(), 0) != 0 && errno != ENOENT) {
        Fail(errno, path.parent_path() / temporary);
    }
    const Descriptor written(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!written.IsOpen() || !written.WriteAll(bytes) || !written.Sync() ||
        ::renameat(folder.Number(), temporary.c_str(), folder.Number(), name.c_str()) != 0) {
        const int cause = errno;
        if (written.IsOpen()) {
            ::unlinkat(folder.Number(), temporary.c_str(), 0);
        }
        Fail(cause, path);
    }
    // The new name lasts through a power cut only once the folder is synced too.
    folder.Sync();
}

/// Opens the file `name` in the folder to add to its end, made if need be; not open if it is a link or not a
/// plain file. It is looked at before it is opened, so that opening it cannot wake a device or a pipe's
/// reader, and what was opened is checked to be what was looked at.
Descriptor OpenToAppendIn(const Descriptor& folder, const char* name) {
    // Without waiting for a reader, should a pipe be put there meanwhile.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (int look = 0; look < kLooks; ++look) {
        struct stat checked{};
        if (::fstatat(folder.Number(), name, &checked, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                return {};
            }
            // Ours alone, or nothing if something was put there since.
            Descriptor made(folder, name, kFlags | O_CREAT | O_EXCL);
            if (made.IsOpen() || errno != EEXIST) {
                return made;
            }
        } else if (!S_ISREG(checked.st_mode)) {
            return {};
        } else if (Descriptor opened(folder, name, kFlags); opened.IsPlainFile(checked)) {
            return opened;
        }
    }
    return {};
}

/// What is at `name` in the folder, the link itself where there is one; nothing if nothing is there.
std::optional<struct stat> LookIn(const Descriptor& folder, const char* name) {
    struct stat status{};
    if (::fstatat(folder.Number(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status;
}

/// Keeps the entry `name` of the folder as `aside`, in place of what was there. False, with `errno` set, if
/// it cannot be kept.
bool KeepAs(const Descriptor& folder, const char* name, const char* aside, Aside how) {
    const int at = folder.Number();
    // A second name never replaces another: an older copy goes, once there is something to keep. Where the
    // system refuses the entry a second name, for whatever reason, it is moved.
    if (how == Aside::Beside &&
        (::linkat(at, name, at, aside, 0) == 0 ||
         (errno == EEXIST && ::unlinkat(at, aside, 0) == 0 && ::linkat(at, name, at, aside, 0) == 0))) {
        return true;
    }
    if (::renameat(at, name, at, aside) != 0) {
        return false;
    }
    // A rename between two names of one file changes nothing: the name that still stands goes, since the
    // file stays under the other.
    const std::optional<struct stat> left = LookIn(folder, name);
    const std::optional<struct stat> kept = LookIn(folder, aside);
    const bool isSecondName = left && kept && left->st_dev == kept->st_dev && left->st_ino == kept->st_ino;
    return !isSecondName || ::unlinkat(at, name, 0) == 0 || errno == ENOENT;
}

/// Removes a link at `name` that cannot be kept as `aside`, since something else stands there: a link holds
/// nothing, and what stands at `aside` still tells the next start that something was set aside. False if
/// there is no such link or it cannot be removed.
bool RemoveLinkInTheWay(const Descriptor& folder, const char* name, const char* aside) {
    const std::optional<struct stat> found = LookIn(folder, name);
    return found && S_ISLNK(found->st_mode) && LookIn(folder, aside) &&
           ::unlinkat(folder.Number(), name, 0) == 0;
}

/// Opens the file to add to its end, as `OpenToAppendIn` does.
Descriptor OpenToAppend(const fs::path& path) {
    const fs::path file = Normal(path);
    const Descriptor folder = OpenFolder(file.parent_path(), DataRoot());
    return folder.IsOpen() ? OpenToAppendIn(folder, file.filename().c_str()) : Descriptor();
}

/// Whether the byte may go on a name in a path, so that "/home/ann" is not taken for the start of
/// "/home/anna".
bool ContinuesName(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return std::isalnum(code) != 0 || code >= 0x80 || byte == '.' || byte == '_' || byte == '-';
}

class Writer {
public:
    ~Writer() { Finish(); }

    void Post(fs::path path, std::string bytes, WriteDone done) {
        Root root = DataRoot();
        const std::scoped_lock lock(m_Mutex);
        const auto waiting = std::ranges::find(m_Waiting, path, &Write::path);
        if (waiting != m_Waiting.end()) {
            waiting->bytes = std::move(bytes);
            waiting->done = std::move(done);
        } else {
            m_Waiting.push_back({std::move(path), std::move(root), std::move(bytes), std::move(done)});
        }
        m_Changed.notify_all();
    }

    void Finish() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Waiting.empty() && !m_Writing; });
    }

private:
    struct Write {
        fs::path path;
        Root root;
        std::string bytes;
        WriteDone done;
    };

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(m_Mutex);
        while (m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); })) {
            const Write write = std::move(m_Waiting.front());
            m_Waiting.pop_front();
            m_Writing = true;
            lock.unlock();
            std::error_code outcome;
            try {
                ReplaceBelow(write.path, write.bytes, write.root);
                Log::Info("file: {} write suc", write.path.string());
            } catch (const std::system_error& error) {
                Log::Error("{}", error.what());
                outcome = error.code() ? error.code() : std::make_error_code(std::errc::io_error);
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
                outcome = std::make_error_code(std::errc::io_error);
            }
            if (write.done) {
                write.done(outcome);
            }
            lock.lock();
            m_Writing = false;
            m_Changed.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Write> m_Waiting;
    bool m_Writing = false;
    std::jthread m_Thread{[this](const std::stop_token& stop) { Work(stop); }};
};

/// `ReadPlain` of what is at the place.
Reading ReadPlainAt(const Place& place, std::size_t largest) {
    for (int look = 0; look < kLooks; ++look) {
        // What the path leads to is looked at first: only a plain file is opened, since opening a device or
        // a pipe may have effects of its own.
        struct stat checked{};
        if (::fstatat(place.Base(), place.name.c_str(), &checked, 0) != 0) {
            const int cause = errno;
            return {.problem = cause == ENOENT ? "" : Because(cause), .isRefused = IsRefusal(cause)};
        }
        if (!S_ISREG(checked.st_mode)) {
            return {.problem = "not a plain file"};
        }
        // Should something else be put in its place meanwhile, a pipe does not wait for a writer.
        const Descriptor file = place.Open(O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (!file.IsOpen() && IsRefusal(errno)) {
            return {.problem = Because(errno), .isRefused = true};
        }
        if (!file.IsPlainFile(checked)) {
            continue; // gone or replaced since it was looked at
        }
        if (static_cast<std::uintmax_t>(checked.st_size) > largest) {
            return {.problem = TooLarge(largest)};
        }
        std::optional<std::string> bytes = file.ReadAll(largest);
        if (!bytes) {
            return {.problem = Because(errno), .isRefused = true};
        }
        if (bytes->size() > largest) { // it grew while it was read
            return {.problem = TooLarge(largest)};
        }
        return {.bytes = std::move(bytes)};
    }
    return {.problem = "it changed each time it was opened"};
}

} // namespace

Reading ReadPlain(const fs::path& path, std::size_t largest) {
    const Root root = DataRoot();
    return ReadPlainAt(Locate(path, root), largest);
}

Reading ReadPlain(const Descriptor& folder, const fs::path& name, std::size_t largest) {
    return ReadPlainAt({&folder, name}, largest);
}

Found Look(const fs::path& path, bool followLink) {
    const Root root = DataRoot();
    const Place place = Locate(path, root);
    struct stat status{};
    if (::fstatat(place.Base(), place.name.c_str(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        const int cause = errno;
        const bool isAbsent = cause == ENOENT || cause == ENOTDIR;
        return {.status = fs::file_status(isAbsent ? fs::file_type::not_found : fs::file_type::none),
                .problem = std::error_code(cause, std::generic_category())};
    }
    // What the system's mode calls each kind of entry; anything else is unknown.
    constexpr std::array<std::pair<mode_t, fs::file_type>, 7> kTypes = {{
        {S_IFREG, fs::file_type::regular},
        {S_IFDIR, fs::file_type::directory},
        {S_IFLNK, fs::file_type::symlink},
        {S_IFIFO, fs::file_type::fifo},
        {S_IFSOCK, fs::file_type::socket},
        {S_IFCHR, fs::file_type::character},
        {S_IFBLK, fs::file_type::block},
    }};
    const auto* const type =
        std::ranges::find(kTypes, status.st_mode & S_IFMT, &std::pair<mode_t, fs::file_type>::first);
    return {.status = fs::file_status(type != kTypes.end() ? type->second : fs::file_type::unknown,
                                      static_cast<fs::perms>(status.st_mode & 07777)),
            .size = static_cast<std::uintmax_t>(status.st_size)};
}

bool SetAside(const fs::path& path, std::string_view why, Aside how) {
    const fs::path file = Normal(path);
    const std::string name = file.filename();
    const std::string aside = name + ".damaged";
    const Descriptor folder = OpenFolder(file.parent_path(), DataRoot());
    const bool isKept = folder.IsOpen() && KeepAs(folder, name.c_str(), aside.c_str(), how);
    const int cause = errno;
    const std::string because = why.empty() ? "" : fmt::format(" ({})", why);
    const fs::path asidePath = fs::path(path) += ".damaged";
    if (isKept) {
        folder.Sync();
        Log::Warning("{} was damaged{} and is kept as {}", path.string(), because, asidePath.string());
    } else if (folder.IsOpen() && cause == ENOENT) {
        // It was read where a link in its way led, which gave way to a folder of the game's own, or it has
        // gone since: nothing of the game's is written over it.
        Log::Warning("{} was damaged{}, but it is not in the game's own folder: it is left as it was",
                     path.string(), because);
    } else if (folder.IsOpen() && RemoveLinkInTheWay(folder, name.c_str(), aside.c_str())) {
        folder.Sync();
        Log::Warning(
            "{} was damaged{}: it is a link, which holds nothing, and it cannot be kept as {} ({}), so "
            "it is removed, and where it led is left as it was",
            path.string(), because, asidePath.string(), Because(cause));
    } else {
        // The next write takes its place, so it is lost.
        Log::Error("{} was damaged{} but cannot be kept as {}: {}", path.string(), because,
                   asidePath.string(), Because(cause));
    }
    return isKept;
}

bool IsSetAside(const fs::path& path) {
    const fs::path file = Normal(path);
    const std::string aside = std::string(file.filename()) + ".damaged";
    const Descriptor folder = OpenFolder(file.parent_path(), DataRoot(), Reach::Look);
    struct stat status{};
    return folder.IsOpen() && ::fstatat(folder.Number(), aside.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> Read(const fs::path& path) {
    return ReadPlain(path, std::numeric_limits<std::size_t>::max() - 1).bytes;
}

void Replace(const fs::path& path, std::string_view bytes) {
    ReplaceBelow(path, bytes, DataRoot());
}

bool Append(const fs::path& path, std::string_view bytes) {
    return AppendFile(path).Append(bytes);
}

std::shared_ptr<const Descriptor> HoldFolder(const fs::path& path) {
    Descriptor folder = OpenOrMake(fs::absolute(path));
    return folder.IsOpen() ? std::make_shared<const Descriptor>(std::move(folder)) : nullptr;
}

bool CreateEmpty(const fs::path& path) {
    const fs::path file = Normal(path);
    const std::string name = file.filename();
    const Descriptor folder = OpenFolder(file.parent_path(), DataRoot());
    if (!folder.IsOpen()) {
        return false;
    }
    struct stat status{};
    if (::fstatat(folder.Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
        ::unlinkat(folder.Number(), name.c_str(), 0);
    }
    return OpenToAppendIn(folder, name.c_str()).IsOpen();
}

AppendFile::AppendFile(const fs::path& path) : m_File(OpenToAppend(path)) {}

bool AppendFile::Append(std::string_view bytes) const {
    return IsOpen() && m_File.WriteAll(bytes);
}

std::string WithoutHome(std::string_view text) {
    const char* variable = std::getenv("HOME");
    std::string_view home = variable != nullptr ? variable : "";
    while (home.size() > 1 && home.ends_with('/')) {
        home.remove_suffix(1);
    }
    if (home.size() < 2 || !home.starts_with('/')) {
        return std::string(text);
    }
    std::string shown;
    std::size_t copied = 0;
    for (std::size_t found = text.find(home); found != std::string_view::npos;
         found = text.find(home, found + 1)) {
        const std::size_t end = found + home.size();
        const bool startsPath = found == 0 || !(ContinuesName(text[found - 1]) || text[found - 1] == '/');
        const bool endsName = end == text.size() || !ContinuesName(text[end]);
        if (found >= copied && startsPath && endsName) {
            shown.append(text.substr(copied, found - copied)) += '~';
            copied = end;
        }
    }
    return shown.append(text.substr(copied));
}

void ReplaceInBackground(fs::path path, std::string bytes, WriteDone done) {
    PerRun<Writer>().Post(std::move(path), std::move(bytes), std::move(done));
}

void FinishWrites() {
    PerRun<Writer>().Finish();
}

} // namespace engine::Files
