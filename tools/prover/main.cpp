/*
 * Runs one task over the chosen pages of levels, on a single table that they share. Tuning plays
 * the bot and rewrites the limits and stars in a page's level file; recording searches for a clear
 * of each level and saves its shots; measuring plays other bot games and prints pass rates.
 * Drawing the contact sheet ignores the pages. Recording refuses a level whose clear falls short
 * of three stars, so a page is tuned before it is recorded.
 */
#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "framework/sound/SoundManager.h"
#include "prover/ContactSheet.h"
#include "prover/Planner.h"
#include "prover/Tuning.h"
#include "rig/Records.h"

#include <numeric>

#include <CLI/CLI.hpp>

namespace prover {
namespace {

using namespace Game;

/// Where a shot ends does not depend on the frame rate, and long frames are cheaper.
constexpr double kFrameSeconds = 0.05;
/// The pass rates are measured on other games than those that the limits were fitted to.
constexpr int kFirstMeasuringSeed = 1'000'000;

struct Job {
    std::filesystem::path sources = ".";
    int attempts = 200;
};

// Pages count from 1, so page 2 holds kFirstLevelId + 8 to kFirstLevelId + 15.
std::array<int, kLevelsPerPage> LevelsOf(int page) {
    std::array<int, kLevelsPerPage> ids{};
    std::iota(ids.begin(), ids.end(), kFirstLevelId + (page - 1) * kLevelsPerPage);
    return ids;
}

std::vector<Attempt> Attempts(rig::TableRig& table, int levelId, int firstSeed, int count) {
    std::vector<Attempt> attempts;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        attempts.push_back(Bot(table).Play(levelId, seed));
    }
    return attempts;
}

// Saves the records once each level of the page has passed; a failure throws before that and
// leaves the old file as it was.
void Record(rig::TableRig& table, const Job& job, int page) {
    rig::Records records;
    for (const int id : LevelsOf(page)) {
        const std::optional<Clear> clear = FindClear(table, rig::TableRig::Level(id));
        if (!clear || clear->score < ShippedSettings(id).stars.back()) {
            throw std::runtime_error(fmt::format("level {} has no three-star clear; tune its page", id));
        }
        records[id] = clear->shots;
        fmt::print("{}: {} points in {} shots\n", id, clear->score, clear->shots.size());
    }
    Files::Replace(job.sources / fmt::format("tests/levels/page{:02}.shots", page),
                   rig::FormatRecords(records));
}

// The edits pile up in text and are written once at the end, so if a later level throws, the file
// keeps its former contents for the whole page.
void TunePage(rig::TableRig& table, const Job& job, int page) {
    const std::filesystem::path file = job.sources / fmt::format("assets/Data/levels/page{:02}.levels", page);
    std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    for (const int id : LevelsOf(page)) {
        const Settings settings = Tune(table, id, Attempts(table, id, 0, job.attempts));
        text = WithSettings(*text, id, settings);
        fmt::print("{}: {} {}, stars {}\n", id, settings.limit, settings.timed ? "seconds" : "misses",
                   fmt::join(settings.stars, " "));
    }
    Files::Replace(file, *text);
}

void Measure(rig::TableRig& table, const Job& job, int page) {
    std::vector<double> rates;
    double threeStars = 0;
    for (const int id : LevelsOf(page)) {
        const Settings settings = ShippedSettings(id);
        const std::vector<int> scores =
            PassingScores(Attempts(table, id, kFirstMeasuringSeed, job.attempts), settings);
        rates.push_back(100.0 * static_cast<double>(scores.size()) / job.attempts);
        // lower_bound relies on PassingScores returning sorted scores; from there to the end are
        // the games worth three stars.
        threeStars +=
            static_cast<double>(scores.end() - std::ranges::lower_bound(scores, settings.stars.back()));
    }
    // Prints a table row with the page, its mean pass rate, the lowest and highest, and the share
    // of three-star games among those played: 160 out of 200 * 8 make 10%.
    fmt::print("| {} | {:.0f}% | {:.0f}% to {:.0f}% | {:.0f}% |\n", page,
               std::reduce(rates.begin(), rates.end()) / kLevelsPerPage, std::ranges::min(rates),
               std::ranges::max(rates), 100 * threeStars / (job.attempts * kLevelsPerPage));
}

int Run(int argc, char** argv) {
    const std::map<std::string, void (*)(rig::TableRig&, const Job&, int)> pageTasks{
        {"record", Record}, {"tune", TunePage}, {"measure", Measure}};
    std::string task;
    std::vector<int> pages(kPages);
    std::iota(pages.begin(), pages.end(), 1);
    Job job;

    CLI::App parser("Proves, tunes and measures the arcade levels of Cue & Rail. See docs/levels.md.");
    parser.add_option("task", task)->required()->check(CLI::IsMember({"record", "tune", "measure", "sheet"}));
    parser.add_option("pages", pages, "All of them, unless given")->check(CLI::Range(1, kPages));
    parser.add_option("--sources", job.sources, "The top of the source tree")->check(CLI::ExistingDirectory);
    parser.add_option("--attempts", job.attempts, "Games of the bot on each level")
        ->check(CLI::PositiveNumber);
    // On --help or a bad argument the macro returns from Run here, before the world is built.
    CLI11_PARSE(parser, argc, argv);

    // Declared before the world that is given its path, so that it is destroyed after it.
    const driver::TemporaryFolder data;
    World world({.dataFolder = data.Path()});
    rig::TableRig table(world);
    table.frameSeconds = kFrameSeconds;
    SoundManager::Instance()->DisableSound();
    if (task == "sheet") {
        fmt::print("{}", DrawContactSheet());
        return 0;
    }
    for (const int page : pages) {
        pageTasks.at(task)(table, job, page);
        std::fflush(stdout);
    }
    // A logged error fails the run even when the tasks have finished.
    return Log::Errors().empty() ? 0 : 1;
}

} // namespace
} // namespace prover

int main(int argc, char** argv) try { return prover::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
