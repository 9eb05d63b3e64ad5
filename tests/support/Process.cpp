/*
 * Starts a program with its input and both outputs tied to files in a temporary folder, so that no
 * pipe can fill up and block it. `Reap` is the only place that collects the exit status, and once
 * `m_ExitCode` is set the process id is not used again.
 */
#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

std::string Process::Built(std::string_view name) {
    // The link names the running test program; its siblings lie in the same folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(std::vector<std::string> command, std::string_view input) {
    m_Folder.Write("input", input);
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Comes first, because the relative names below are opened in the order of the actions and
    // belong in the new folder.
    posix_spawn_file_actions_addchdir_np(&actions, m_Folder.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "input", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);
    const int problem = posix_spawnp(&m_Id, "env", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (problem != 0) {
        // Position 1, as "env" now stands at 0. A program that `env` itself cannot find does not
        // end up here but as exit code 127.
        throw std::system_error(problem, std::generic_category(), "cannot start " + command.at(1));
    }
}

Process::~Process() {
    Signal(SIGKILL);
    // Collects the killed child, so that no zombie is left and the folder outlives the program.
    Wait();
}

void Process::Signal(int signal) const {
    // After reaping, the system may give the id to another process.
    if (!m_ExitCode) {
        ::kill(m_Id, signal);
    }
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !m_ExitCode;
}

int Process::Wait() {
    while (!m_ExitCode) {
        Reap(0);
    }
    return *m_ExitCode;
}

void Process::Reap(int options) {
    int status = 0;
    // With WNOHANG the call gives 0 while the child still runs, which leaves the exit code unset.
    if (!m_ExitCode && ::waitpid(m_Id, &status, options) == m_Id) {
        // A program killed by SIGKILL, signal 9, gives 137.
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

std::string Process::Output() const {
    return engine::Files::Read(m_Folder.Path() / "output").value_or("");
}

std::string Process::Errors() const {
    return engine::Files::Read(m_Folder.Path() / "errors").value_or("");
}

bool Eventually(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 240s;
    while (!holds()) {
        // Looked at only after a failed try, so the condition is asked at least once.
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}
