/*
 * Wins a level, quits, and puts unusable text in place of the save to see that the next start
 * brings back the same player record and stars. The damage has to be written between a quit and a
 * start, because the running game writes that file itself. A second test types into the debug
 * level window and reads the highest passed level.
 */
#include "data/DataMgr.h"
#include "data/Scrambling.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "services/log/DebugSetLevelWindow.h"
#include "support/GameTest.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

using ProgressTest = GameTest;

TEST_F(ProgressTest, AWonLevelReachesTheLobbyAgainThroughADamagedSave) {
    Start();
    Player().SetPlayerEnergy(3);
    Do("level 10002 [[0,0,0],[8,0,5]]; aim 0; shoot 0.3 0 -0.5; until GameWinWindow");
    const Json before = State()["player"];
    const std::vector<PlayerPassInfo> stars = Player().PlayerPassInfos();
    // The energy was set to 3 and the win adds one. The same count makes the repeated win below
    // end at 5.
    ASSERT_EQ(before["energy"], Json(4));

    Quit();
    // Scramble serves both ways: here it makes the stored file readable, and in the loop it
    // encodes the text that is written back.
    const std::string whole = Scramble(Files::Read(dataFolder.Path() / "brivso/plca.txt").value());
    Json mistyped = Json::Parse(whole);
    // This stays valid JSON, so parsing alone cannot reject it.
    mistyped.Set("mPlayerPassInfoSave", "10002,3");
    RandomSequence chance(3);
    std::string noise(whole.size(), '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(chance.Next()); });

    for (const std::string& text : {std::string(), std::string("null"), whole.substr(0, whole.size() / 2),
                                    noise, mistyped.Dump(), std::string(R"({"mPlayerHealth":12})")}) {
        dataFolder.Write("brivso/plca.txt", Scramble(text));
        Start();
        EXPECT_EQ(State()["player"], before) << text;
        EXPECT_EQ(Player().PlayerPassInfos(), stars);
        Quit();
    }

    // The restore of an empty save loads the tables a second time; a win must still count once.
    dataFolder.Write("brivso/plca.txt", "");
    Start();
    Do("level 10002 [[0,0,0],[8,0,5]]; aim 0; shoot 0.3 0 -0.5; until GameWinWindow");
    EXPECT_EQ(Player().PlayerEnergy(), 5);
}

TEST_F(ProgressTest, TheDebugWindowTakesOnlyAWholeNumber) {
    Start();
    // The text that must be refused goes first, while the highest passed level is still 0; after
    // 10012 a refusal could not be told by a 0.
    for (const auto& [typed, passed] : {std::pair{"abc", 0}, {"10012", 10012}}) {
        UIManager::Instance()->ShowWindow<DebugSetLevelWindow>();
        Do("until DebugSetLevelWindow; wait 0.1; tap input");
        Input::Type(typed);
        Do("wait 0.1; tap btn_ok; tap btn_close; wait 1");
        EXPECT_EQ(Player().PlayerPassLvMax(), passed);
    }
}

} // namespace
} // namespace Game
