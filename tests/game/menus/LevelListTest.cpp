/*
 * Plays through the level list: how it opens from the lobby, turns its pages, leads into a level
 * and back, and what it does with locked levels, missing energy and an unfinished game. Most tests
 * set the progress with StartWithLevelsPassed, then call OpenLevelList and read the page from its
 * title through Stage(). A page holds eight levels, so the expected stage and star numbers follow
 * from the number of levels passed.
 */
#include "data/GlobalData.h"
#include "driver/Interface.h"
#include "engine/core/Preferences.h"
#include "game/match/MatchTest.h"
#include "menus/levels/LevelListWindow.h"
#include "menus/levels/LevelPage.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

class LevelListTest : public MatchTest {
protected:
    std::string Stage() { return TextOf("title/Label"); }

    /// Across the upper row of levels; with `holdSeconds` the finger rests before it lets go.
    void Swipe(float fromX, float toX, double holdSeconds = 0) {
        constexpr int kFrames = 5;
        game->Down({fromX, 620});
        for (int frame = 1; frame <= kFrames; ++frame) {
            game->Move({Lerp(fromX, toX, static_cast<float>(frame) / kFrames), 620});
        }
        if (holdSeconds > 0) {
            game->Wait(holdSeconds);
        }
        // The page needs time to settle before its title is read.
        Do("up; wait 1");
    }
};

TEST_F(LevelListTest, ANewPlayerGoesStraightIntoTheFirstLevelForFree) {
    Start();
    Do("wait 0.7; tap btn_Arcade; until GamePlaySingleWindow");
    EXPECT_EQ(State()["table"]["level"], 10001);
    // The energy is still full, so the first level took none.
    EXPECT_EQ(Energy(), Player().PlayerEnergyMax());
}

TEST_F(LevelListTest, FromTheLobbyThroughTheBriefingIntoALevelAndBack) {
    StartWithLevelsPassed(2);
    OpenLevelList();
    // Two levels passed with three stars each, out of eight levels on the page.
    EXPECT_EQ(TextOf("stars/Label"), "6/24");
    Do("tap level_10003; until LevelDetailWindow");
    EXPECT_EQ(TextOf("label_title"), "Level 3");
    const auto targets =
        std::ranges::count_if(DataInfoManager::Instance()->GetLevelData(10003, false)->balls,
                              [](const BallInfo& ball) { return ball.ballId >= 1 && ball.ballId <= 8; });
    EXPECT_EQ(TextOf("label_target"), fmt::format("Pocket {} balls", targets));
    EXPECT_EQ(Seen("PF_Ball(Clone)")["sprite"], "8");

    const int energy = Energy();
    Do("tap btn_play; until GamePlaySingleWindow; wait 1");
    EXPECT_EQ(State()["table"]["level"], 10003);
    EXPECT_EQ(Energy(), energy - 1);

    Do("back; until Quit_or_Reset_RemindWindow; tap btn_quit; until LevelListWindow");
    Do("back; back; until LobbyWindow; wait 1");
    EXPECT_EQ(State()["windows"], Json(Json::Array{"LobbyWindow"}));
    OpenLevelList();
}

// The lobby is back before the list has slid away; a tap on "Arcade" then must not lose both.
TEST_F(LevelListTest, TheListIsNotLostWhenItIsAskedForWhileItLeaves) {
    StartWithLevelsPassed(2);
    OpenLevelList();
    Do("wait 1; back; until LobbyWindow");
    // The button is pressed at once, while the list is still on its way out.
    const Vec2 arcade = driver::TouchPointOf("btn_Arcade");
    game->Down(arcade);
    game->Up();
    Do("wait 2");
    // Either window may win, but at least one has to be left, and the list must open again
    // afterwards.
    EXPECT_FALSE(State()["windows"].Items().empty());
    Do("wait 1; tap btn_Arcade; until LevelListWindow");
}

TEST_F(LevelListTest, PagesTurnByButtonAndBySwipe) {
    StartWithLevelsPassed(8);
    OpenLevelList();
    EXPECT_EQ(Stage(), "Stage 2");
    Do("tap btn_pre_page; wait 1");
    EXPECT_EQ(TextOf("stars/Label"), "24/24");
    EXPECT_FALSE(IsVisible("btn_pre_page"));

    // There is nothing before the first page, so it springs back.
    Swipe(800, 1100);
    EXPECT_EQ(Stage(), "Stage 1");
    Swipe(1130, 830);
    EXPECT_EQ(Stage(), "Stage 2");
    EXPECT_FALSE(IsShown("LevelDetailWindow")) << "the swipe began on a level";
    // The same 300 units as the swipe before. After a second's rest the speed no longer counts and
    // the distance alone is too short to turn the page.
    Swipe(1130, 830, 1);
    EXPECT_EQ(Stage(), "Stage 2");

    // The page that a slow drag settles on counts, also when it is the one that the last such drag chose.
    Do("tap btn_next_page; wait 1");
    Swipe(400, 1500, 1);
    EXPECT_EQ(Stage(), "Stage 2");

    while (IsVisible("btn_next_page")) {
        Do("tap btn_next_page");
    }
    Do("wait 1");
    Swipe(1130, 830);
    // Swiping on from the last page leads nowhere: the last level is still in view.
    EXPECT_TRUE(IsVisible(fmt::format("level_{}", DataInfoManager::Instance()->GetAllLevelIds().back())));
    Do("tap next_page_lock; wait 0.5");
    EXPECT_TRUE(IsShown("GenericMessageTipsWindow"));
    // Eight passed levels make 10009 the newest, which the button finds from the far end of the
    // list.
    Do("tap btn_goto_newest_left; wait 1; tap level_10009; until LevelDetailWindow");
}

TEST_F(LevelListTest, APageFliesInWithItsButtonsOffUntilTheFrameEndsAndItsUnusedOnesOff) {
    StartWithLevelsPassed(2);
    OpenLevelList();
    Do("wait 1");
    const Ref<LevelListWindow> window = UIManager::Instance()->GetWindow<LevelListWindow>(false, false);
    Ref<LevelPage> page;
    for (const Ref<SceneObject>& pageObject : window->Require("ScrollBg/Scroll View/Pages")->ChildList()) {
        const auto each = pageObject->FindComponent<LevelPage>();
        // Keeps the active page with index 0; children that aren't a LevelPage or have another
        // index leave the choice as it was.
        page = pageObject->IsActive() && each && each->pageIndex == 0 ? each : page;
    }
    ASSERT_TRUE(page);
    // A short page, as the last one may be.
    const std::vector<int> levels{10001, 10002, 10003};
    page->InitLevelItems(levels);
    const std::vector<Ref<SceneObject>> buttons = page->Require("Items")->ChildList();
    const auto shown = [&] {
        return std::ranges::count_if(buttons,
                                     [](const Ref<SceneObject>& button) { return button->IsActive(); });
    };
    const Ref<SceneObject> last = page->Require("Items/level_10003");
    // Taken before the flight starts, since the flight moves the buttons themselves.
    const Vec3 place = last->LocalPosition();

    page->PlayShowTween([] {});
    // Nothing shows until the frame has run. Then the three used buttons appear, still more than
    // 100 units from their places, and the unused ones stay off to the end.
    EXPECT_EQ(shown(), 0);
    game->RunFrame();
    EXPECT_EQ(shown(), 3);
    EXPECT_GT(glm::distance(last->LocalPosition(), place), 100);
    Do("wait 1.5");
    EXPECT_EQ(shown(), 3);
    EXPECT_LT(glm::distance(last->LocalPosition(), place), 0.01F);
}

TEST_F(LevelListTest, EachNotchOfTheMouseWheelTurnsOnePageAsFarAsThereArePages) {
    StartWithLevelsPassed(8);
    OpenLevelList();
    const auto turn = [&](Vec2 point, float notches) {
        engine::Input::TurnWheel(point, {0, notches});
        Do("wait 1");
        return Stage();
    };
    const Vec2 levels(960, 620);
    EXPECT_EQ(turn(levels, -1), "Stage 3") << "towards the player";
    EXPECT_EQ(turn(levels, 1), "Stage 2");
    EXPECT_EQ(turn(levels, 3), "Stage 1") << "three notches at once, where there is only one page more";
    EXPECT_EQ(turn(driver::TouchPointOf("level_10002"), -2), "Stage 3") << "over a level";
    EXPECT_FALSE(IsShown("LevelDetailWindow"));

    // Rounds up to whole pages: 8 levels make one page, 9 make two.
    const int pages = static_cast<int>(DataInfoManager::Instance()->GetAllLevelIds().size() + 7) / 8;
    // Far more notches than pages: the turn stops at the last page, where the lock is shown.
    EXPECT_EQ(turn(levels, -100), fmt::format("Stage {}", pages));
    EXPECT_TRUE(IsVisible("next_page_lock"));
    EXPECT_EQ(turn(driver::TouchPointOf("btn_pre_page"), 1), fmt::format("Stage {}", pages))
        << "beside the pages";
}

TEST_F(LevelListTest, OpensOnTheLastPageOnceEveryLevelIsPassed) {
    Start();
    // The first start serves only to learn how many levels there are; the second one begins with
    // all of them passed.
    const int count = DataInfoManager::Instance()->GetLevelCount();
    StartWithLevelsPassed(count);
    OpenLevelList();
    // With no next level to point to, the list must stay on the last page and not go one beyond
    // it.
    EXPECT_EQ(Stage(), fmt::format("Stage {}", (count + 7) / 8));
}

TEST_F(LevelListTest, ALockedLevelStaysShutAndNoEnergyLeadsToTheShop) {
    StartWithLevelsPassed(1);
    Player().SetPlayerEnergy(0);
    OpenLevelList();
    Do("tap level_10003/mask_lock; wait 1");
    EXPECT_FALSE(IsShown("LevelDetailWindow"));

    Do("tap level_10002; until LevelDetailWindow; tap btn_play; until GenericMessageBoxWindow");
    Do("tap btn_ok; until BuyEnergyWindow");
    // The briefing stays open beneath the shop, and the level hasn't been entered.
    EXPECT_TRUE(IsShown("LevelDetailWindow"));
    EXPECT_EQ(State()["scene"], "Lobby");
}

TEST_F(LevelListTest, AnUnfinishedLevelIsContinuedForFreeAfterARestart) {
    StartWithLevelsPassed(1);
    OpenLevelList();
    Do("tap level_10002; until LevelDetailWindow; tap btn_play; until GamePlaySingleWindow; wait 1");
    // A soft stroke uses up a round without finishing the level, so there is a game to come back
    // to.
    PullArm(0.1F);
    Do("rest");
    const Json left = State()["table"];
    ASSERT_EQ(left["round"], 2);
    const int energy = Energy();

    // Starts the game again without setting any progress, so what it offers to continue comes from
    // what was saved.
    Start();
    Do("wait 0.7; tap btn_Arcade; until GenericMessageBoxWindow; tap btn_ok; until GamePlaySingleWindow; "
       "wait 1");
    const Json found = State()["table"];
    for (const char* item : {"level", "round", "misses", "score"}) {
        EXPECT_EQ(found[item], left[item]) << item;
    }
    // The energy was paid on the first entry and isn't taken a second time.
    EXPECT_EQ(Energy(), energy);
}

TEST_F(LevelListTest, TheRateUsPromptComesOnceAndNotOverADamagedRecord) {
    StartWithLevelsPassed(8);
    const auto promptsAfterAWinOf = [this](int levelId) {
        Start();
        // Stands in for a level just won; the prompt is decided when the list opens next.
        GlobalData::Get().last_passed_levelId = levelId;
        Do("wait 0.7; tap btn_Arcade; until LevelListWindow; wait 1");
        return IsShown("CommentRemindWindow");
    };
    EXPECT_FALSE(promptsAfterAWinOf(10007));
    // Text that doesn't parse, a list holding a string and a list holding a fraction. With each
    // the prompt stays away, and the record is left as it was instead of being overwritten.
    for (const char* damaged : {"{oops", R"(["10008"])", "[1.5]"}) {
        Preferences::SetString("comment_remind", damaged);
        EXPECT_FALSE(promptsAfterAWinOf(10008)) << damaged;
        EXPECT_EQ(Preferences::GetString("comment_remind"), damaged);
    }
    // With no record at all the prompt is free to come.
    Preferences::DeleteKey("comment_remind");

    ASSERT_TRUE(promptsAfterAWinOf(10008));
    Do("tap btn_no; wait 0.5; tap panel_email/bg/btn_ok; wait 0.5");
    EXPECT_FALSE(IsShown("CommentRemindWindow"));
    EXPECT_FALSE(promptsAfterAWinOf(10009));
}

} // namespace
} // namespace Game
