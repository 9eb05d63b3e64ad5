/*
 * Plays a run of consecutive seeds, a new Monkey for each, and adds their window visits into one
 * tally. A seed that ends in a fault leaves its commands in a file of its own, and the run goes on
 * with the next seed. The exit code is 0 without faults, 1 with some and 2 when an exception
 * reaches main.
 */
#include "driver/Interface.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

namespace {

/// Tells the fault and the commands that led to it, if there was one.
bool Survives(std::uint64_t seed, int events, std::map<std::string, int>& visits) {
    // Built outside the try, so that Script and Visits can still be read after a fault; an
    // exception from the constructor itself goes on to main.
    monkey::Monkey monkey(seed);
    int event = 0;
    try {
        // Counts finished events, so a fault in the first one is reported as event 0.
        for (; event < events; ++event) {
            monkey.Act();
        }
    } catch (const std::runtime_error& fault) {
        const std::string file = fmt::format("monkey-{}.txt", seed);
        engine::Files::Replace(file, fmt::format("{}\n", fmt::join(monkey.Script(), "\n")));
        fmt::print("seed {}, event {}: {}\n  windows: {}\n  the commands are in {}\n", seed, event,
                   fault.what(), fmt::join(driver::ShownWindows(), " "), file);
    }
    for (const auto& [window, count] : monkey.Visits()) {
        visits[window] += count;
    }
    return event == events;
}

} // namespace

int main(int argc, char** argv) try {
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    int events = 5000;
    CLI::App parser("Plays Cue & Rail at random and checks that nothing breaks.");
    parser.add_option("--seed", firstSeed, "The first seed");
    parser.add_option("--seeds", seeds, "How many seeds to play, each as a new player");
    parser.add_option("--events", events, "Events for each seed");
    CLI11_PARSE(parser, argc, argv);

    std::map<std::string, int> visits;
    int faults = 0;
    for (int index = 0; index < seeds; ++index) {
        faults += Survives(firstSeed + static_cast<std::uint64_t>(index), events, visits) ? 0 : 1;
        std::fflush(stdout);
    }
    for (const auto& [window, count] : visits) {
        fmt::print("{} {}, ", window, count);
    }
    fmt::print("\n{} seeds of {} events, {} with a fault\n", seeds, events, faults);
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
