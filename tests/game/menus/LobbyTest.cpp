#include "driver/Interface.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "game/menus/MenuTest.h"
#include "menus/settings/RuleWindow.h"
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
    const float top = turn(1);
    EXPECT_GT(turn(-3), top) << "the text moves up";
    for (int notch = 0; notch < 100; ++notch) {
        engine::Input::TurnWheel(driver::TouchPointOf("bg/ScrollBg"), {0, -1});
        Do("wait 0.02");
    }
    const float end = turn(-1);
    EXPECT_EQ(turn(-1), end) << "it stops at the end";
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
        if (entry.message.starts_with("open ")) {
            opened.push_back(entry.message);
        }
    });
    Do("wait 0.7; tap btn_setting; until SettingWindow; tap btn_ContactUs; tap btn_Rate");
    listener.Expire();
    EXPECT_THAT(opened,
                testing::ElementsAre(testing::StartsWith("open mailto:support@cue-and-rail.example"
                                                         "?subject=Cue%20%26%20Rail%20feedback&body="),
                                     "open https://cue-and-rail.example/rate"));
}

} // namespace
} // namespace Game
