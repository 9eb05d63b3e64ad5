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
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBytesPerMegabyte = std::size_t{1} << 20;

/// Folders are made as the system's own tools make them: whatever the user's mask allows.
constexpr mode_t kFolderMode = 0777;

bool WriteAll(int number, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const fs::path& path, int flags) : m_Number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    /// The entry `name` of an open folder.
    Descriptor(const Descriptor& folder, const char* name, int flags)
        : m_Number(::openat(folder.m_Number, name, flags | O_CLOEXEC, 0600)) {}
    Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_Number, other.m_Number);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            ::close(m_Number);
        }
    }

    int Number() const { return m_Number; }
    int Release() { return std::exchange(m_Number, -1); }
    bool IsOpen() const { return m_Number >= 0; }
    bool Sync() const { return ::fsync(m_Number) == 0; }

    bool IsPlainFile() const {
        struct stat status{};
        return ::fstat(m_Number, &status) == 0 && S_ISREG(status.st_mode);
    }

    bool WriteAll(std::string_view bytes) const { return Files::WriteAll(m_Number, bytes); }

    /// At most `largest` bytes and one more, which tells that there were too many.
    std::optional<std::string> ReadAll(std::size_t largest) const {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (bytes.size() <= largest) {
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

private:
    int m_Number = -1;
};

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

/// The folder `name` in `parent`, made if need be. A link in its place is replaced by a folder, so that
/// nothing is written where it leads. Not open, with `errno` set, if it cannot be had.
Descriptor OpenSubfolder(const Descriptor& parent, const char* name) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW;
    Descriptor folder(parent, name, kFlags);
    struct stat status{};
    if (folder.IsOpen() || ::fstatat(parent.Number(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (!folder.IsOpen() && errno == ENOENT && ::mkdirat(parent.Number(), name, kFolderMode) == 0) {
            folder = Descriptor(parent, name, kFlags);
        }
        return folder;
    }
    if (S_ISLNK(status.st_mode) && ::unlinkat(parent.Number(), name, 0) == 0 &&
        ::mkdirat(parent.Number(), name, kFolderMode) == 0) {
        folder = Descriptor(parent, name, kFlags);
    }
    return folder;
}

/// The absolute path in its plainest form, without a slash at its end.
fs::path Normal(const fs::path& path) {
    const fs::path normal = fs::absolute(path).lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

/// The folder, made if need be. Below `root`, the data folder, each folder is opened without following a
/// link; the data folder itself is the player's to place, through a link if they like.
Descriptor OpenFolder(const fs::path& folder, const fs::path& root) {
    const fs::path below = root.empty() ? fs::path("..") : folder.lexically_relative(Normal(root));
    const fs::path top = below.empty() || *below.begin() == ".." ? folder : Normal(root);
    std::error_code failure;
    fs::create_directories(top, failure);
    Descriptor current(top, O_RDONLY | O_DIRECTORY);
    if (top == folder) {
        return current;
    }
    for (const fs::path& name : below) {
        if (current.IsOpen() && name != ".") {
            current = OpenSubfolder(current, name.c_str());
        }
    }
    return current;
}

/// `Replace`, with the data folder named, since the writer thread has no world to ask.
void ReplaceBelow(const fs::path& path, std::string_view bytes, const fs::path& root) {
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

/// Opens the file to add to its end, made if need be; not open if it is a link or not a plain file.
Descriptor OpenToAppend(const fs::path& path) {
    const fs::path file = Normal(path);
    const Descriptor folder = OpenFolder(file.parent_path(), World::Options().dataFolder);
    if (!folder.IsOpen()) {
        return {};
    }
    // Without waiting for a reader, should a pipe be there.
    Descriptor opened(folder, file.filename().c_str(),
                      O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    return opened.IsOpen() && opened.IsPlainFile() ? std::move(opened) : Descriptor();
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
        fs::path root = World::Options().dataFolder;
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
        fs::path root;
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

} // namespace

Reading ReadPlain(const fs::path& path, std::size_t largest) {
    // Opening a pipe waits for a writer unless it is told not to; a plain file does not care.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        // What stands in the way of the path is the game's to mend; a refusal is the system's.
        const bool isRefused = errno != ENOENT && errno != ENOTDIR && errno != ELOOP;
        return {.problem = errno == ENOENT ? "" : Because(errno), .isRefused = isRefused};
    }
    struct stat status{};
    if (::fstat(file.Number(), &status) != 0) {
        return {.problem = Because(errno), .isRefused = true};
    }
    if (!S_ISREG(status.st_mode)) {
        return {.problem = "not a plain file"};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > largest) {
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

bool SetAside(const fs::path& path, std::string_view why) {
    const fs::path file = Normal(path);
    const std::string name = file.filename();
    const std::string aside = name + ".damaged";
    const Descriptor folder = OpenFolder(file.parent_path(), World::Options().dataFolder);
    const bool isMoved =
        folder.IsOpen() && ::renameat(folder.Number(), name.c_str(), folder.Number(), aside.c_str()) == 0;
    const int cause = errno;
    const std::string because = why.empty() ? "" : fmt::format(" ({})", why);
    const fs::path asidePath = fs::path(path) += ".damaged";
    if (isMoved) {
        folder.Sync();
        Log::Warning("{} was damaged{} and is kept as {}", path.string(), because, asidePath.string());
    } else {
        // The next write takes its place, so it is lost.
        Log::Error("{} was damaged{} but cannot be kept as {}: {}", path.string(), because,
                   asidePath.string(), Because(cause));
    }
    return isMoved;
}

std::optional<std::string> Read(const fs::path& path) {
    return ReadPlain(path, std::numeric_limits<std::size_t>::max() - 1).bytes;
}

void Replace(const fs::path& path, std::string_view bytes) {
    ReplaceBelow(path, bytes, World::Options().dataFolder);
}

bool Append(const fs::path& path, std::string_view bytes) {
    return AppendFile(path).Append(bytes);
}

AppendFile::AppendFile(const fs::path& path) : m_Number(OpenToAppend(path).Release()) {}

AppendFile::AppendFile(AppendFile&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    std::swap(m_Number, other.m_Number);
    return *this;
}

AppendFile::~AppendFile() {
    if (IsOpen()) {
        ::close(m_Number);
    }
}

bool AppendFile::Append(std::string_view bytes) const {
    return IsOpen() && WriteAll(m_Number, bytes);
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
