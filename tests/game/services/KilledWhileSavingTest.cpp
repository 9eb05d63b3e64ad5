#include "engine/core/Random.h"
#include "support/Process.h"
#include "support/StartUpTest.h"
#include "support/Trials.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace Game {
namespace {

namespace fs = std::filesystem;

using KilledWhileSavingTest = StartUpTest;

TEST_F(KilledWhileSavingTest, TheNextStartLoadsAWholeSave) {
    Start();
    Player().SetPlayerHealth(4321);
    Player().SetPlayerHeadMsg("7"); // the backups do not hold it, so a restore would lose it
    Quit();

    // Every pause and every resume saves.
    std::string script = "wait 0.1\n";
    for (int turn = 0; turn < 100000; ++turn) {
        script += "pause\nresume\n";
    }
    RandomSequence chance(7);
    int caughtMidWrite = 0;
    for (int trial = 0; trial < Trials(5); ++trial) {
        const std::string before = ReadSave();
        Process game({Process::Built("billiards-drive"), "--data-dir", dataFolder.Path()}, script);
        ASSERT_TRUE(Eventually([&] { return ReadSave() != before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20000)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);
        caughtMidWrite += std::filesystem::exists(dataFolder.Path() / "brivso/plca.txt.new") ? 1 : 0;

        Start();
        ASSERT_EQ(Player().PlayerHealth(), 4321);
        ASSERT_EQ(Player().PlayerHeadMsg(), "7");
        Quit();
    }
    RecordProperty("kills", Trials(5));
    RecordProperty("caughtMidWrite", caughtMidWrite);
}

/// The calls by which a start changes the disk. Only the opens in the data folder and the save's folder are
/// counted, where files are made: the game opens its assets by the thousand.
constexpr std::array kChanges = {"unlinkat", "linkat",    "renameat", "renameat2", "mkdirat", "openat",
                                 "fsync",    "fdatasync", "unlink",   "link",      "rename",  "mkdir"};

/// Starts the game on `folder` and kills it as one of its threads enters `call` for the `nth` time. False if
/// the run ends before that. strace counts the calls of each thread on its own, and the main thread keeps the
/// damaged save aside before the writer thread writes: so the writer's first calls of a kind are passed over
/// as often as the main thread makes that call. A kill at the writer's next call of another kind finds the
/// same files, but for a temporary one that is written anew.
bool IsKilledAt(const fs::path& folder, const std::string& call, int nth) {
    // The leak checker will not run under a tracer, and a killed run leaks all it has anyway.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string leaks =
        sanitizer != nullptr ? fmt::format("{}:detect_leaks=0", sanitizer) : "detect_leaks=0";
    std::vector<std::string> command = {"ASAN_OPTIONS=" + leaks, "strace", "-f", "-qq", "-o", "/dev/null"};
    command.insert(command.end(),
                   {"-e", "trace=" + call, "-e", fmt::format("inject={}:signal=KILL:when={}", call, nth)});
    if (call == "openat") {
        command.insert(command.end(), {"-P", folder, "-P", folder / "brivso"});
    }
    command.insert(command.end(), {Process::Built("billiards-drive"), "--data-dir", folder});
    Process game(command, "wait 0.5\n");
    const int code = game.Wait();
    EXPECT_TRUE(code == 0 || code == 128 + SIGKILL) << code << ": " << game.Errors().substr(0, 2000);
    return code == 128 + SIGKILL;
}

TEST_F(KilledWhileSavingTest, AKillAtEachStepOfARestoreLeavesTheProgressOfTheBackups) {
    Start();
    FinishLevel(10001, true, 0);
    Player().SetPlayerHealth(4321);
    Quit();
    // A run of the game's own leaves what it keeps beside the save, such as the log folder.
    ASSERT_EQ(Process({Process::Built("billiards-drive"), "--data-dir", dataFolder.Path()}).Wait(), 0);
    const TemporaryFolder planted;
    fs::copy(dataFolder.Path(), planted.Path() / "data", fs::copy_options::recursive);

    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } damages[] = {
        {"a damaged save",
         [](const fs::path& folder) { std::ofstream(folder / "brivso/plca.txt") << "damaged"; }},
        {"a plain file as the save's folder",
         [](const fs::path& folder) {
             fs::remove_all(folder / "brivso");
             std::ofstream(folder / "brivso") << "{}";
         }},
    };
    for (const auto& [what, damage] : damages) {
        std::vector<std::string> kills;
        for (const std::string call : kChanges) {
            int nth = 1;
            for (;; ++nth) {
                SCOPED_TRACE(fmt::format("{}, killed at {} {}", what, call, nth));
                fs::remove_all(dataFolder.Path());
                fs::copy(planted.Path() / "data", dataFolder.Path(), fs::copy_options::recursive);
                damage(dataFolder.Path());
                if (!IsKilledAt(dataFolder.Path(), call, nth)) {
                    break;
                }
                Start();
                ASSERT_EQ(Player().PlayerHealth(), 4321);
                ASSERT_EQ(Player().PlayerPassLvMax(), 10001);
                Quit();
            }
            kills.push_back(fmt::format("{} {}", call, nth - 1));
        }
        RecordProperty(fmt::format("kills at {}", what), fmt::to_string(fmt::join(kills, ", ")));
    }
}

} // namespace
} // namespace Game
