#include "app/GameWindow.h"
#include "app/QuitSignals.h"

#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
// With no session message bus to talk to, the window system's bus library keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
#endif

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
