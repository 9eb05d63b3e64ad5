/*
 * Plays the lobby through scripted taps, the back key and wheel turns, and reads the outcome from
 * widgets, scene objects, the log and the quit flag. `Seen`, `TextOf` and `IsVisible` find a
 * widget by the end of its path, so a window must be open before its texts can be read. Each test
 * starts the game first; a further `Start` restarts it for the same player.
 */
#include "data/GlobalData.h"
#include "driver/Interface.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "game/menus/MenuTest.h"
#include "menus/lobby/LobbyWindow.h"
#include "menus/settings/RuleWindow.h"
#include "table/GameResponse.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

using LobbyTest = MenuTest;

TEST_F(LobbyTest, PortraitLanguageAndSwitchesTakeEffectAtOnceAndSurviveARestart) {
    Start();
    Do("wait 0.7; tap bg_portrait; wait 0.3; tap portrait_12; wait 0.3");
    Do("tap btn_setting; until SettingWindow; tap switch_music; tap switch_sound; tap btn_Language; until "
       "LanguageWindow");
    Do("tap language_15; tap btn_close");
    // The first pass reads the running game, the second the restarted one, so a change that shows
    // but is not saved fails there. The language and the switches are read in the settings window,
    // hence its reopening after the restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Seen("bg_portrait/portrait")["sprite"], "玩家头像12");
        EXPECT_EQ(TextOf("btn_Language/Label"), "Deutsch");
        EXPECT_EQ(TextOf("label_name"), "Spieler");
        EXPECT_TRUE(IsVisible("switch_music/off"));
        EXPECT_TRUE(IsVisible("switch_sound/off"));
        Start();
        Do("wait 0.7; tap btn_setting; until SettingWindow");
    }
}

TEST_F(LobbyTest, TheMouseWheelScrollsTheRulesWithinTheirText) {
    Start();
    UIManager::Instance()->ShowWindow<RuleWindow>();
    Do("until RuleWindow");
    const auto turn = [&](float notches) {
        engine::Input::TurnWheel(driver::TouchPointOf("bg/ScrollBg"), {0, notches});
        Do("wait 1");
        return engine::FindSceneObject("label_rule")->Position().y;
    };
    // The text begins at its top, so a turn upwards cannot move it and gives the height to compare
    // with.
    const float top = turn(1);
    EXPECT_GT(turn(-3), top) << "the text moves up";
    for (int notch = 0; notch < 100; ++notch) {
        engine::Input::TurnWheel(driver::TouchPointOf("bg/ScrollBg"), {0, -1});
        Do("wait 0.02");
    }
    const float end = turn(-1);
    EXPECT_EQ(turn(-1), end) << "it stops at the end";
    // Down went 3 + 100 + 1 + 1 = 105 notches and 100 come back, so the text reaches the top only
    // if the turns past its end were not added up.
    EXPECT_EQ(turn(100), top);
}

TEST_F(LobbyTest, TheBackKeyAsksBeforeQuitting) {
    Start();
    Do("back; until GenericMessageBoxWindow; tap btn_cancel; wait 0.5");
    EXPECT_FALSE(World::QuitRequested());
    Do("back; until GenericMessageBoxWindow");
    game->Execute("tap btn_ok");
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(LobbyTest, TheSettingsOpenTheContactMailAndTheRatingPageOnTheDesktop) {
    Start();
    std::vector<std::string> opened;
    Object listener;
    Log::MainThreadEntry().Add(&listener, [&](const LogEntry& entry) {
        // Other log lines are passed over, since the list below must match exactly: two entries,
        // in the order of the taps.
        if (entry.message.starts_with("open ")) {
            opened.push_back(entry.message);
        }
    });
    Do("wait 0.7; tap btn_setting; until SettingWindow; tap btn_ContactUs; tap btn_Rate");
    listener.Expire();
    // What follows `body=` is left open. The `%26` is an escaped ampersand, which would otherwise
    // end the subject.
    EXPECT_THAT(opened,
                testing::ElementsAre(testing::StartsWith("open mailto:support@cue-and-rail.example"
                                                         "?subject=Cue%20%26%20Rail%20feedback&body="),
                                     "open https://cue-and-rail.example/rate"));
}

// On the way back from a match the lobby comes up with a set-up window over it at once, and that window's
// fade leaves the logo alone; the logo must still come in, and stay.
TEST_F(LobbyTest, TheLogoIsWholeAfterEveryWayBackToTheLobby) {
    const auto expectTheLogoWhole = [](std::string_view where) {
        const auto lobby = UIManager::Instance()->GetWindow<LobbyWindow>(false, false);
        // A failed ASSERT leaves only this lambda, not the test; it keeps the lines below from
        // using a null window.
        ASSERT_TRUE(lobby) << where;
        const auto logo = lobby->sceneObject()->Require<Widget>("logo");
        EXPECT_TRUE(logo->sceneObject()->IsActiveInHierarchy()) << where;
        EXPECT_EQ(logo->Alpha(), 1) << where;
    };
    // Wins the match that is starting and leaves it for `then`.
    const auto endMatch = [this, &expectTheLogoWhole](std::string_view then) {
        Do("until GamePlayMultiWindow 13");
        GameResponse::Instance()->ForceGameEnd(true);
        Do(fmt::format("until GameWinMultiWindow 5; wait 3.1; tap btn_leave; until {} 5; wait 0.7", then));
        expectTheLogoWhole(then);
    };
    const struct {
        const char* way;
        std::function<void()> go;
    } ways[] = {
        {"the guided practice match, back through its set-up",
         [&] {
             Do("tap btn_Practice_with_AI; until GamePlayMultiWindow 5");
             GameResponse::Instance()->ForceGameEnd(true);
             Do("until GameMatchWindow 5; wait 0.7");
             expectTheLogoWhole("the set-up after the guided match");
             Do("tap btn_back");
         }},
        {"two 1 on 1 matches",
         [&] {
             Do("tap btn_Online_1on1; until GameMatchNetWindow");
             // The second match starts from the set-up window that the first came back to, so that
             // return is checked twice before the lobby is.
             for (int match = 0; match < 2; ++match) {
                 Do("tap btn_match");
                 endMatch("GameMatchNetWindow");
             }
             Do("tap btn_back");
         }},
        {"a practice match",
         [&] {
             // With the guide off, the same button opens the set-up window, whereas in the first
             // way it leads straight into the match.
             GlobalData::SetShouldPlayGuideWhenPvP(false);
             Do("tap btn_Practice_with_AI; until GameMatchWindow; tap btn_match");
             endMatch("LobbyWindow");
         }},
        {"the level list", [&] { Do("tap btn_Arcade; until LevelListWindow; back"); }},
    };
    StartWithLevelsPassed(1);
    for (const auto& [way, go] : ways) {
        SCOPED_TRACE(way);
        Start();
        Do("wait 0.7");
        go();
        Do("until LobbyWindow 5; wait 0.7");
        expectTheLogoWhole("the lobby");
    }
}

} // namespace
} // namespace Game
