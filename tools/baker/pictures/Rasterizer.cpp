/*
 * Paints a drawing by sending its SVG through the program rsvg-convert and decoding the PNG that
 * comes back. The child's three standard streams are files in memory: the input is complete before
 * the child starts, and its output is read after it has ended. Each call has its own streams, so
 * jobs can paint side by side.
 */
#include "baker/pictures/Rasterizer.h"

#include <system_error>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace baker {
namespace {

/// A file in memory for a child's standard stream. Unlike a pipe it never fills, so nobody blocks.
class MemoryFile {
public:
    // Close-on-exec keeps the descriptor out of children that other threads start meanwhile. The
    // copies made by dup2 do not inherit the flag.
    MemoryFile() : m_Descriptor(memfd_create("baker", MFD_CLOEXEC)) {
        if (m_Descriptor < 0) {
            throw std::system_error(errno, std::generic_category(), "memfd_create");
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_Descriptor); }

    int Descriptor() const { return m_Descriptor; }
    // Opening this path gives a separate file position. What `WriteFile` writes thus leaves the
    // descriptor at 0, where the child begins to read, and `ReadFile` starts at 0 however much the
    // child has written.
    Path Name() const { return fmt::format("/proc/self/fd/{}", m_Descriptor); }

private:
    int m_Descriptor;
};

/// Runs a program on `input` and returns its output. Throws what it complained of when it fails.
std::string RunFilter(std::vector<std::string> arguments, std::string_view input) {
    // Indexed by the stream numbers 0, 1 and 2.
    const std::array<MemoryFile, 3> streams;
    WriteFile(streams[STDIN_FILENO].Name(), input);

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        // These pointers lead into `arguments`, which must not change until the child has been
        // started.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&actions, streams[stream].Descriptor(), stream);
    }
    pid_t child = 0;
    // Returns the error number instead of setting errno.
    const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), arguments.front());
    }

    int status = 0;
    // A status of 0 means a normal exit with code 0; an error code or a signal gives another
    // value.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(
            fmt::format("{} failed: {}", arguments.front(), ReadFile(streams[STDERR_FILENO].Name())));
    }
    return ReadFile(streams[STDOUT_FILENO].Name());
}

} // namespace

Image Rasterize(const Drawing& drawing, float scale) try {
    Image image = Image::FromPng(RunFilter({"rsvg-convert", fmt::format("--zoom={}", scale)}, drawing.svg));
    // Needed by both textures and atlases, so it is done here for each painted picture.
    image.SpreadColors();
    return image;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", drawing.source.string(), error.what()));
}

} // namespace baker
