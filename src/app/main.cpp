#include "app/GameWindow.h"
#include "app/QuitSignals.h"
#include "framework/AppConst.h"

#include <fmt/format.h>

int main(int argc, char** argv) try {
    const std::variant<app::Options, int> options = app::ParseOptions(app::Program::Game, argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) {
        return *exitCode;
    }
    app::CatchQuitSignals();
    app::GameWindow(std::get<app::Options>(options)).Run();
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
