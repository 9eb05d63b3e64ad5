/*
 * Plays single-player levels through their windows, using scripted taps and shots, and follows the
 * player's coins and energy alongside the score. The fixture gives each test a known purse. Tests
 * set it to one below a price and then to the exact price to find both sides of the limit. Many
 * checks compare the displayed label with the table's own count, because the display lags while
 * stars fly and must catch up after fouls and take-backs. Calling Start again restarts the game,
 * so what is read afterwards has survived in storage.
 */
#include "game/match/MatchTest.h"
#include "match/GameHelper.h"
#include "table/GameResponse.h"
#include "widgets/Sprite.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kCoins = 1000;
constexpr int kEnergy = 5;
constexpr int kReliveCoins = 100;
constexpr int kTakeBackCoins = 30;

class ArcadeTest : public MatchTest {
protected:
    // The game has to be started first, as the purse is written to the player's data of the
    // running game.
    ArcadeTest() {
        Start();
        Player().SetPlayerHealth(kCoins);
        Player().SetPlayerEnergy(kEnergy);
    }

    /// Its one ball is straight in.
    void EnterFirstLevel() { Do("wait 0.7; tap btn_Arcade; until GamePlaySingleWindow; wait 0.1"); }

    void WinFirstLevel() {
        ShootAt(8, 0.4F);
        Do("until GameWinWindow");
    }

    // Returns the sprite names in the order of the display; the name is the ball's number, such as
    // "8".
    std::vector<std::string> Targets() {
        std::vector<std::string> balls;
        for (const auto& sprite : Part("target_balls")->FindComponentsInChildren<Sprite>()) {
            balls.push_back(sprite->SpriteName());
        }
        return balls;
    }
};

TEST_F(ArcadeTest, AWinStoresItsStarsReturnsTheEnergyAndLeadsOnToTheNextLevel) {
    EnterFirstLevel();
    // Entering this way costs nothing, and the win then adds one. Playing the next level takes one
    // again, so the energy goes 5, 5, 6, 5.
    EXPECT_EQ(Energy(), kEnergy);
    WinFirstLevel();
    // The button appears only some time after the window, so tapping it needs the wait that
    // follows.
    EXPECT_FALSE(IsVisible("btn_next"));
    Do("wait 2");
    EXPECT_EQ(TextOf("Panel_GameWin(Clone)/bg/bg_score/label_score"), "5100");
    EXPECT_EQ(TextOf("Anchor_TopCenter/bg_score/label_score"), "5100");
    EXPECT_EQ(Energy(), kEnergy + 1);

    Do("tap btn_next; until LevelDetailWindow; tap btn_play; wait 1");
    EXPECT_EQ(Count("level"), 10002);
    Start();
    EXPECT_EQ(Energy(), kEnergy);
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_THAT(Player().PlayerPassInfos(), ElementsAre(PlayerPassInfo{10001, 3}));
}

TEST_F(ArcadeTest, AfterTheLastLevelNextLeavesForTheList) {
    // An easy layout put on the last level makes one shot enough to win it. Next then opens the
    // list, as there is no further level to show details of.
    Do("level 10096 [[0,0,0],[8,0,5]]");
    ShootAt(8, 0.3F);
    Do("until GameWinWindow; wait 2; tap btn_next; until LevelListWindow");
}

TEST_F(ArcadeTest, AReliveCostsItsCoinsAndTheGameGoesOnAsBefore) {
    EnterFirstLevel();
    LoseLevel();
    // One coin short leads to the shop and takes nothing. The relive window stays open beneath it,
    // so the same button can be tapped again once there are enough coins.
    Player().SetPlayerHealth(kReliveCoins - 1);
    Do("until GameLoseReliveWindow; tap btn_cost_coin; until BuyCoinWindow; tap btn_back");
    EXPECT_EQ(Coins(), kReliveCoins - 1);

    Player().SetPlayerHealth(kReliveCoins);
    Do("tap btn_cost_coin; wait 0.5");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextOf("label_time_cue"), "1");

    // The relived game is still a lost one to the back key, which finds no end window to pass itself to.
    Do("back; wait 0.5");
    EXPECT_FALSE(IsShown("Quit_or_Reset_RemindWindow"));
    EXPECT_FALSE(IsPaused());
    Do("tap btn_menu; until GameMenuWindow; tap btn_quit; until Quit_or_Reset_RemindWindow; tap btn_playon");
    WinFirstLevel();
    EXPECT_EQ(Energy(), kEnergy + 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Player().PlayerPassInfos(), ElementsAre(PlayerPassInfo{10001, 1})) << "no miss was left";
}

TEST_F(ArcadeTest, AnAbandonedVideoGivesNothingAndBlocksNoOtherAndALevelIsRelivedOnce) {
    EnterFirstLevel();
    LoseLevel();
    // Cancelling leaves the level lost. It must also free the way for the next video, which is
    // watched to its end and revives the game without touching the coins.
    Do("until GameLoseReliveWindow; tap btn_watch; wait 1; tap host_cancel; wait 1");
    EXPECT_EQ(Table()["ended"], Json(true));

    Do("tap btn_watch; wait 7");
    EXPECT_EQ(Table()["ended"], Json(false));
    EXPECT_EQ(Coins(), kCoins);
    // The second loss goes straight to the final window, with no further offer to relive.
    LoseLevel();
    Do("until GameLoseWindow 2");
}

TEST_F(ArcadeTest, AfterADeclinedReliveAnotherTryCostsOneEnergy) {
    EnterFirstLevel();
    LoseLevel();
    Do("until GameLoseReliveWindow; tap btn_close; until GameLoseWindow; tap btn_ok; until "
       "GameLoseTryAgainWindow");
    EXPECT_EQ(TextOf("label_target"), "Pocket 1 ball");
    EXPECT_EQ(Energy(), kEnergy);

    // Without energy the try leads by way of a question to the shop. Closing that returns to the
    // same window, and with one energy the try goes through and leaves 0.
    Player().SetPlayerEnergy(0);
    Do("tap btn_try_again; until GenericMessageBoxWindow; tap btn_ok; until BuyEnergyWindow; tap btn_close; "
       "wait 0.5");
    Player().SetPlayerEnergy(1);
    Do("tap btn_try_again; wait 1");
    EXPECT_EQ(Count("round"), 1);
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(ArcadeTest, TheClockStandsInTheMenuThenRunsOutAndBackLeadsThroughTheLossWindows) {
    StartWithLevelsPassed(5);
    OpenLevelList();
    // Read here rather than taken from kEnergy, because this test starts from a different save and
    // no longer has the fixture's purse.
    const int energy = Energy();
    Do("tap level_10006; until LevelDetailWindow; tap btn_play; until GamePlaySingleWindow");
    EXPECT_EQ(Energy(), energy - 1);
    Do("wait 2.5; tap btn_menu; until GameMenuWindow");
    const std::string clock = TextOf("label_time_cue");
    // 1:48 is 108 seconds, which is why the later wait for the clock to run out allows 115. Five
    // seconds in the menu must not take anything off it.
    EXPECT_EQ(clock, "01:48");
    Do("wait 5");
    EXPECT_EQ(TextOf("label_time_cue"), clock);

    Do("tap btn_playon; until GameLoseReliveWindow 115");
    EXPECT_EQ(TextOf("label_time_cue"), "00:00");
    EXPECT_EQ(TextOf("label_relive_reward"), "+00:30");
    // Each back declines one window and meets the next, until the list is reached. The energy paid
    // on entry is not given back after a loss.
    Do("back; until GameLoseWindow 1; back; until GameLoseTryAgainWindow 1; back; until LevelListWindow");
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(ArcadeTest, ATakeBackNeedsItsCoinsAndRestoresTheDisplay) {
    Do(fmt::format("level 10002 {}", kTwoEasyBalls));
    // Before the first shot there is nothing to take back, and once the shot has been taken back
    // the button goes away again.
    EXPECT_FALSE(IsVisible("btn_back_to_LastRount"));
    ShootAt(1, 0.3F);
    Do("rest; wait 2");
    EXPECT_EQ(TextOf("label_score"), "100");
    EXPECT_THAT(Targets(), ElementsAre("8"));

    Player().SetPlayerHealth(kTakeBackCoins - 1);
    Do("tap btn_back_to_LastRount; until GoBackToLastRoundWindow; tap btn_ok; until BuyCoinWindow; tap "
       "btn_back");
    EXPECT_EQ(Count("score"), 100);

    Player().SetPlayerHealth(kTakeBackCoins);
    // The shop has closed over the still open question, so its button can be tapped again. With
    // exactly 30 coins the purse ends at 0, and ball 1 is the target once more.
    Do("tap btn_ok; wait 1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextOf("label_score"), "0");
    EXPECT_THAT(Targets(), ElementsAre("1"));
    EXPECT_FALSE(IsVisible("btn_back_to_LastRount"));
}

TEST_F(ArcadeTest, AStarThatLandsAfterATakeBackAddsNothing) {
    Do("level 10002 [[0,0,5],[1,0,7],[8,0,-5]]; aim 0; shoot 0.5 0 -0.3; rest");
    ASSERT_EQ(Count("score"), 100);
    // The table has counted the ball but its star is still on the way. If the label already read
    // 100, the take-back would come too late to test anything.
    ASSERT_NE(TextOf("label_score"), "100");
    // Called directly, without the window and its price, to be sure of arriving while the star is
    // in flight.
    GameResponse::Instance()->GoBakLastCueState();
    Do("wait 3");
    EXPECT_EQ(TextOf("label_score"), "0");
}

TEST_F(ArcadeTest, TheDisplaySettlesOnTheTableAfterAFoul) {
    const struct {
        const char* what;
        const char* balls;
        const char* shot;
        const char* target;
    } fouls[] = {
        {"the cue ball follows at once, while the star still flies", "[[0,0,4],[1,0,7],[8,9,0]]", "0.6 0 1",
         "8"},
        {"the last solid follows the black in, and the black comes back", "[[0,0,2],[1,0,5.5],[8,0,7]]",
         "0.7 0 1", "8"},
    };
    for (const auto& [what, balls, shot, target] : fouls) {
        Do(fmt::format("level 10002 {}; aim 0; shoot {}; rest; wait 2", balls, shot));
        // Makes sure that the shot was the foul intended before the display is judged. Ball 1
        // stays down, so the target moves on to the 8, but its points do not count.
        ASSERT_EQ(Count("misses"), 2) << what;
        EXPECT_EQ(TextOf("label_score"), "0") << what;
        EXPECT_THAT(Targets(), ElementsAre(target)) << what;
    }
}

TEST_F(ArcadeTest, QuittingKeepsTheTableRestartingCostsOneEnergyAndLeavingReturnsNone) {
    Do(fmt::format("level 10002 {}", kTwoEasyBalls));
    ShootAt(1, 0.3F);
    Do("rest");
    Start();
    // Read after a restart, so the table comes from storage; value() throws if nothing was saved.
    // With ball 1 pocketed, two balls are left in it.
    const LevelInfo saved = GameHelper::CheckContinueLevel().value();
    EXPECT_EQ(saved.balls.size(), 2);
    GameHelper::EnterLevel(saved);
    Do("wait 1.5");
    EXPECT_EQ(TextOf("label_score"), "100");
    EXPECT_THAT(Targets(), ElementsAre("8"));

    // In the reminder window btn_quit confirms and btn_playon declines, whether the question is
    // about a reset or about leaving.
    Do("tap btn_menu; until GameMenuWindow; tap btn_reset; until Quit_or_Reset_RemindWindow; tap btn_quit; "
       "wait 1");
    EXPECT_EQ(TextOf("label_score"), "0");
    // Continuing the saved level was free, so the one energy missing is the price of the restart.
    EXPECT_EQ(Energy(), kEnergy - 1);

    Do("tap btn_menu; until GameMenuWindow; tap btn_quit; until Quit_or_Reset_RemindWindow");
    EXPECT_TRUE(IsPaused());
    Do("tap btn_quit; until LevelListWindow");
    EXPECT_EQ(Energy(), kEnergy - 1);
}

TEST_F(ArcadeTest, ALevelFinishedSinceStartUpIsNotOfferedForContinuing) {
    EnterFirstLevel();
    // Far too weak to pocket the ball, which leaves an unfinished level for the restart to find.
    ShootAt(8, 0.02F);
    Do("rest");
    Start();
    ASSERT_TRUE(Player().IsExistContinueLv);
    EnterFirstLevel();
    WinFirstLevel();
    // The flag set at start-up says that a level can be continued, but winning that level since
    // then has to overrule it.
    EXPECT_FALSE(GameHelper::CheckContinueLevel());
}

TEST_F(ArcadeTest, TheGameIsPausedExactlyWhileAQuestionOrTheMenuIsOpen) {
    const struct {
        const char* game;
        const char* question;
        const char* playOn;
    } cases[] = {{"level 10006", "Quit_or_Reset_RemindWindow", "btn_playon"},
                 {"match 1", "GenericMessageBoxWindow", "btn_ok"}};
    for (const auto& [game, question, playOn] : cases) {
        const std::string askAndDecline = fmt::format("back; until {}; tap {}", question, playOn);
        // The second back comes right after the refusal and must neither bring the question up
        // again nor leave the game paused.
        Do(fmt::format("{}; {}; back; wait 1", game, askAndDecline));
        EXPECT_FALSE(IsShown(question));
        EXPECT_FALSE(IsPaused()) << game;

        // Here the question was asked from the menu, which is still open after the refusal, so the
        // pause lasts until the menu is closed as well.
        Do(fmt::format("tap btn_menu; wait 0.5; {}; wait 1", askAndDecline));
        EXPECT_TRUE(IsPaused()) << game;
        Do("tap btn_playon; wait 1");
        EXPECT_FALSE(IsPaused()) << game;
    }
}

TEST_F(ArcadeTest, ALevelWithoutALayoutTakesNoEnergy) {
    // The layout is looked for before any energy is taken: a missing one returns false and logs
    // the level's number, and the purse stays as it was.
    EXPECT_FALSE(GameHelper::StartLevel(12345, 1, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("12345")));
    EXPECT_EQ(Energy(), kEnergy);
}

} // namespace
} // namespace Game
