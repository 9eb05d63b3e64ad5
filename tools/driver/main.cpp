/*
 * Reads commands from standard input, one a line, and writes one line of JSON for each until the
 * input ends or a quit is asked for. Problems of the program itself go to standard error and give
 * exit code 1; a failed command does not.
 */
#include "app/QuitSignals.h"
#include "driver/Driver.h"
#include "framework/AppConst.h"

#include <iostream>

int main(int argc, char** argv) try {
    const std::variant<app::Options, int> options = app::ParseOptions(app::Program::Driver, argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) {
        return *exitCode;
    }
    app::CatchQuitSignals();
    driver::Driver driver(std::get<app::Options>(options), engine::LogType::Log);
    for (std::string line;
         !engine::World::QuitRequested() && !app::WasAskedToQuit() && std::getline(std::cin, line);) {
        // Blank lines get no answer.
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            // Flushed each time, since a caller may wait for the answer before sending more.
            std::cout << driver.Execute(line).Dump() << '\n' << std::flush;
        }
    }
    if (const std::optional<std::string> lost = driver.Application().Quit()) {
        fmt::print(stderr, "{}: {}\n", Game::AppConst::GameName, *lost);
        return 1;
    }
    return engine::World::Failure() ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot run: {}\n", Game::AppConst::GameName, error.what());
    return 1;
}
