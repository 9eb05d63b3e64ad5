#pragma once

#include "support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Another program, running in an empty working directory. It is killed when this object goes.
class Process {
public:
    /// One of the programs that were built with the tests.
    static std::string Built(std::string_view name);

    /// `command` goes through `env`, so it may begin with "NAME=VALUE" or "-u", "NAME".
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    bool IsRunning();

    /// Waits for the end. The exit code, or 128 plus the signal that ended it.
    int Wait();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    void Reap(int options);

    TemporaryFolder m_Folder;
    pid_t m_Id = 0;
    std::optional<int> m_ExitCode;
};

/// Asks again and again until `holds` does; false if it still does not after a very long while.
bool Eventually(const std::function<bool()>& holds);
