#include "driver/Driver.h"

#include <csignal>
#include <iostream>

namespace {

/// A signal interrupts the wait for the next line, which then counts as the end of the input.
void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { ::close(STDIN_FILENO); };
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // Whoever reads the answers may leave first; the game must still get to save.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char** argv) try {
    const std::variant<app::Options, int> options = app::ParseOptions(app::Program::Driver, argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) {
        return *exitCode;
    }
    QuitOnSignals();
    driver::Driver driver(std::get<app::Options>(options), engine::LogType::Log);
    for (std::string line; !engine::World::QuitRequested() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            std::cout << driver.Execute(line).Dump() << '\n' << std::flush;
        }
    }
    return engine::World::Failure() ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "Cue & Rail cannot run: {}\n", error.what());
    return 1;
}
