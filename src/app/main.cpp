#include "app/GameWindow.h"
#include "app/QuitSignals.h"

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
    fmt::print(stderr, "Cue & Rail cannot run: {}\n", error.what());
    return 1;
}
