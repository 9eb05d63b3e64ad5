#include "engine/core/Files.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_Number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            ::close(m_Number);
        }
    }

    bool IsOpen() const { return m_Number >= 0; }
    bool Sync() const { return ::fsync(m_Number) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_Number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const ssize_t count = ::read(m_Number, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) {
                return std::nullopt;
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        return bytes;
    }

private:
    int m_Number;
};

class Writer {
public:
    ~Writer() { Finish(); }

    void Post(fs::path path, std::string bytes, WriteDone done) {
        const std::scoped_lock lock(m_Mutex);
        const auto waiting = std::ranges::find(m_Waiting, path, &Write::path);
        if (waiting != m_Waiting.end()) {
            waiting->bytes = std::move(bytes);
            waiting->done = std::move(done);
        } else {
            m_Waiting.push_back({std::move(path), std::move(bytes), std::move(done)});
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
                Replace(write.path, write.bytes);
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

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

void Replace(const fs::path& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const fs::path temporary = fs::path(path) += ".new";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(cause, std::generic_category(), "cannot write " + path.string());
    }
    // The new name lasts through a power cut only once the folder is synced too.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void ReplaceInBackground(fs::path path, std::string bytes, WriteDone done) {
    PerRun<Writer>().Post(std::move(path), std::move(bytes), std::move(done));
}

void FinishWrites() {
    PerRun<Writer>().Finish();
}

} // namespace engine::Files
