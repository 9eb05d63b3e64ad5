/*
 * Takes each entry of kViewers on one long tour of the menus, from the lobby through settings,
 * levels and the shops to the rules and the rating prompt. Each script starts on the screen that
 * the one before it left, so the closing taps are needed as much as the opening ones.
 */
#include "game/LayoutWalk.h"
#include "menus/settings/CommentRemindWindow.h"
#include "menus/settings/RuleWindow.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

using MenuLayoutTest = LayoutWalk;

TEST_P(MenuLayoutTest, TargetsAreLargeAndTextStaysReadable) {
    // Eleven passed levels make 10012, which is opened below, the next one to play.
    StartWithLevelsPassed(11);
    BecomeViewer();
    Player().SetPlayerEnergy(3);

    Check("lobby", "wait 3");
    Check("portraits", "tap bg_portrait");
    Check("settings", "tap bg_portrait; wait 0.5; tap btn_setting");
    Check("languages", "tap btn_Language");
    Check("levels", "tap btn_close; tap btn_close; wait 0.5; tap btn_Arcade; until LevelListWindow");
    Check("briefing", "tap level_10012");
    Check("energy", "tap btn_close; wait 0.5; tap btn_add_energy");
    Check("offer", "tap btn_freecoins");
    Check("reward", "tap btn_video; until GetCoinWindow");
    Check("coins", "tap btn_ok; wait 0.5; tap btn_add_coin");
    Do("tap btn_back; tap btn_close; wait 0.5");

    UIManager::Instance()->ShowWindow<RuleWindow>();
    Check("rules", "until RuleWindow");
    Do("tap btn_close; wait 0.5");
    for (const std::string answer : {"btn_yes", "btn_no"}) {
        // Answering and closing uses the prompt up, so it is raised anew for each answer.
        UIManager::Instance()->ShowWindow<CommentRemindWindow>();
        Check("rate", "until CommentRemindWindow");
        Check("rate_" + answer, "tap " + answer);
        Do("tap btn_close; wait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(, MenuLayoutTest, testing::ValuesIn(kViewers), testing::PrintToStringParamName());

} // namespace
} // namespace Game
