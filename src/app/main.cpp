#include "app/GameWindow.h"
#include "app/QuitSignals.h"
#include "framework/AppConst.h"

#include <fmt/format.h>

namespace {

/// A save that failed at quit is told before the program ends: on standard error, and in the system's message
/// box for a player who started the game from the desktop. A quit that a signal asked for, as at a logout, is
/// not held up by a box.
void TellLostProgress(const std::string& warning) {
    fmt::print(stderr, "{}: {}\n", Game::AppConst::GameName, warning);
    if (!app::WasAskedToQuit()) {
        app::ReleaseQuitSignals();
        engine::Surface::ShowError(std::string(Game::AppConst::GameName), warning);
    }
}

} // namespace

int main(int argc, char** argv) try {
    const std::variant<app::Options, int> options = app::ParseOptions(app::Program::Game, argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) {
        return *exitCode;
    }
    app::CatchQuitSignals();
    // The window is closed first: no box may open beside it.
    if (const std::optional<std::string> lost = app::GameWindow(std::get<app::Options>(options)).Run()) {
        TellLostProgress(*lost);
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    const std::string message = fmt::format("Cue & Rail cannot run: {}", error.what());
    fmt::print(stderr, "{}\n", message);
    // Started from the desktop there is no terminal to read that in. While the box is up, a signal ends
    // the program as it would any other.
    app::ReleaseQuitSignals();
    engine::Surface::ShowError(std::string(Game::AppConst::GameName), message);
    return 1;
}
