/*
 * Starts the game twice through the developer's LoadData component, with the level and play mode
 * taken from Preferences, and checks the window, mode and table that result. The preferences must
 * be written before the component is added, and each case starts the game afresh.
 */
#include "framework/startup/StartComponents.h"
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "engine/core/Preferences.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using StartComponentsTest = GameTest;

TEST_F(StartComponentsTest, TheDevelopersStartEntersTheNamedLevelInTheModeItAsksForOnlyOnAVersusTable) {
    const struct {
        int levelId;
        GameMode mode;
        const char* window;
    } cases[] = {
        {90001, GameMode::PlayWithNetPlayer, "GamePlayMultiWindow"},
        {10005, GameMode::PlayAlone, "GamePlaySingleWindow"},
    };
    for (const auto& [levelId, mode, window] : cases) {
        Start();
        Preferences::SetInt("RunEditLevel", levelId);
        // Both cases ask for the same versus mode. Level 90001 gets it, while 10005 is not a
        // versus table and falls back to PlayAlone.
        Preferences::SetInt("Editor_PlayMode", static_cast<int>(GameMode::PlayWithNetPlayer));
        SceneObject::Create("developer")->AddComponent<LoadData>();
        Do(fmt::format("until {}", window));
        // The application had started already, and its host is bound only once.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("init sdk error.........")) << levelId;
        EXPECT_EQ(GlobalData::Get().playMode, mode) << levelId;
        EXPECT_EQ(State()["table"]["level"], levelId);
        // Only a versus game fills in an opponent and a stake.
        if (mode == GameMode::PlayWithNetPlayer) {
            EXPECT_EQ(GamePlayData::Get().player2_Name, "Test");
            EXPECT_EQ(GamePlayData::Get().totalCoin(), 200);
        }
    }
}

} // namespace
} // namespace Game
