#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace app {
namespace {

constinit std::atomic<bool> wasAsked = false;

} // namespace

void CatchQuitSignals() {
    struct sigaction action{};
    action.sa_handler = [](int /*signal*/) { wasAsked = true; };
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // Nor may a pipe whose reader has gone end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

bool WasAskedToQuit() {
    return wasAsked;
}

void ReleaseQuitSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace app
