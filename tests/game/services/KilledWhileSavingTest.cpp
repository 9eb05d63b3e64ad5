#include "engine/core/Random.h"
#include "support/Process.h"
#include "support/StartUpTest.h"
#include "support/Trials.h"

#include <csignal>
#include <thread>

namespace Game {
namespace {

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

} // namespace
} // namespace Game
