/*
 * Follows a match for two from the search through the stake and the result to a rematch, and
 * checks at each stage what happens to the coins. StartWithCoins sets the purse, OpenSearch has to
 * come before PlayOnline, and ForceGameEnd settles a match without playing it out. Scripts with
 * "match" put up a table without going through the search. The remaining tests cover the online
 * menu, a foul on the black, the free local match and the turn display.
 */
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "engine/core/Random.h"
#include "framework/loop/GameSystem.h"
#include "framework/messages/EventMsgHelper.h"
#include "game/match/MatchTest.h"
#include "match/GameHelper.h"
#include "services/analytics/StatisticsListener.h"
#include "table/GameResponse.h"
#include "widgets/Sprite.h"

namespace Game {
namespace {

constexpr int kStake = 100;

class VersusTest : public MatchTest {
protected:
    void StartWithCoins(int coins) {
        Start();
        GlobalData::SetShouldPlayGuideWhenPvP(false);
        // The purse is set through SetPlayerHealth; Coins() gives the same amount back.
        Player().SetPlayerHealth(coins);
        Do("wait 0.7");
    }

    void OpenSearch() { Do("tap btn_Online_1on1; until GameMatchNetWindow"); }
    // Needs the search window open and at least the stake in the purse, or the tap leads to the
    // coin shop instead of a match. The stake has been paid by the time this returns.
    void PlayOnline() { Do("tap btn_match; until GamePlayMultiWindow 13; wait 0.5"); }

    /// Runs on until the result's buttons are there.
    void EndMatch(bool win) {
        GameResponse::Instance()->ForceGameEnd(win);
        Do("until GameWinMultiWindow; wait 3.1");
    }

    /// The number of frames from the tap until the opponent is shown.
    int SearchFrames() {
        Do("tap btn_match");
        int frames = 0;
        for (; !Part("prize"); ++frames) {
            // Each "wait 0" counts as one frame, and the tests reckon with sixty frames a second.
            Do("wait 0");
        }
        return frames;
    }

    static std::vector<std::string> TargetsOf(std::string_view panel) {
        std::vector<std::string> balls;
        for (const auto& slot : Part(panel)->Require("target_balls")->Children()) {
            // Slots without an active ball are skipped, so the list is empty until the groups are
            // settled. The names come in the order of the slots.
            if (slot->Require("sp_ball")->IsActive()) {
                balls.push_back(slot->Require<Sprite>("sp_ball")->SpriteName());
            }
        }
        return balls;
    }
};

TEST_F(VersusTest, TheSearchNeedsTheStakeAndAConnectionAndChargesOnlyAtTheReveal) {
    StartWithCoins(kStake - 1);
    OpenSearch();
    Do("tap btn_match; until BuyCoinWindow 1; tap btn_back");

    Player().SetPlayerHealth(kStake);
    // Now the coins suffice but the network is gone: the tap brings a message box in place of a
    // search, and nothing is charged.
    Do("network off; wait 95; tap btn_match; until GenericMessageBoxWindow 1; tap btn_ok; network on; wait "
       "95");
    EXPECT_EQ(Coins(), kStake);

    // The search takes three to ten seconds, 180 to 600 frames, with one frame of leeway at the
    // end.
    EXPECT_THAT(SearchFrames(), testing::AllOf(testing::Ge(3 * 60), testing::Le(10 * 60 + 1)));
    // The stake goes in the same moment as the opponent appears, and the way back closes with it,
    // so nobody can leave between paying and playing.
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(IsVisible("btn_back"));
    Do("wait 2");
    // The prize is made up of both stakes.
    EXPECT_EQ(TextOf("prize/bg_coin/label_coin"), "200");
    const std::string opponent = TextOf("role_2/label_name");
    Do("until GamePlayMultiWindow 1");
    EXPECT_EQ(TextOf("player_status_right/label_playerName"), opponent);
    EXPECT_EQ(GamePlayData::Get().matchedAIType, AIType::High);
}

TEST_F(VersusTest, BackInTheLastMomentOfTheSearchCostsNothing) {
    // The same seed gives the same search twice.
    StartWithCoins(kStake);
    OpenSearch();
    Random::Seed(7);
    const int frames = SearchFrames();

    StartWithCoins(kStake);
    OpenSearch();
    // Seeded at the same point as in the first run, right before the tap, so that the measured
    // length holds for this search too.
    Random::Seed(7);
    // Goes back six frames before the reveal; a search of 306 frames is left after 5 seconds. The
    // 15 seconds after that outlast the longest search, so a reveal that still came would show up
    // as a missing stake.
    Do(fmt::format("tap btn_match; wait {}; tap btn_back; wait 15", (frames - 6) / 60.0));
    EXPECT_EQ(Coins(), kStake);
    EXPECT_EQ(State()["scene"], Json("Lobby"));
    OpenSearch();
    EXPECT_TRUE(IsVisible("btn_match"));
}

TEST_F(VersusTest, EveryEndOfAnOnlineMatchSettlesTheCoinsOnce) {
    const struct {
        const char* what;
        Action finish;
        // Measured from before the stake was paid: a win returns it and adds the opponent's, a
        // loss or leaving forfeits it, and a match cut off by a long pause gives it back. From
        // 1000 the purse goes to 1100, 1000, 900 and stays at 900.
        int gain;
    } ends[] = {
        {"won", [this] { EndMatch(true), Do("tap btn_leave"); }, kStake},
        {"lost", [this] { EndMatch(false), Do("back"); }, -kStake},
        {"left", [this] { Do("back; until GenericMessageBoxWindow; tap btn_cancel"); }, -kStake},
        {"cut off",
         [this] { Do("pause; wait 6; resume; until GameWinMultiWindow; wait 3.1; tap btn_leave"); }, 0},
    };
    StartWithCoins(1000);
    OpenSearch();
    for (const auto& [what, finish, gain] : ends) {
        const int before = Coins();
        PlayOnline();
        EXPECT_EQ(Coins(), before - kStake) << what;
        finish();
        // Each ending has to lead back to the search window, because the next round begins with a
        // tap there.
        Do("until GameMatchNetWindow 5");
        EXPECT_EQ(Coins(), before + gain) << what;
    }
}

TEST_F(VersusTest, ThePrizeIsSavedAtOnceAndCountedUpAfterwards) {
    StartWithCoins(kStake);
    OpenSearch();
    PlayOnline();
    GameResponse::Instance()->ForceGameEnd(true);
    Do("until GameWinMultiWindow; wait 0.9");
    // The coins are already booked while the label still shows 0; the counting that follows is
    // display only.
    EXPECT_EQ(Coins(), 2 * kStake);
    EXPECT_EQ(TextOf("CoinBar/label_coin"), "0");
    Do("wait 1");
    EXPECT_EQ(TextOf("CoinBar/label_coin"), "200");
    EXPECT_TRUE(IsVisible("role_1/label_winner"));
    EXPECT_TRUE(IsVisible("role_2/black_mask"));
}

TEST_F(VersusTest, ARematchNeedsBothSidesAndTakesANewStake) {
    StartWithCoins(kStake);
    OpenSearch();
    PlayOnline();
    const std::string opponent = GamePlayData::Get().player2_Name;
    EndMatch(false);
    // The lost stake has emptied the purse, so asking for a rematch leads to the coin shop first.
    Do("tap btn_rematch; until BuyCoinWindow 1; tap btn_back");

    Player().SetPlayerHealth(kStake);
    Do("tap btn_rematch; wait 0.5");
    EXPECT_TRUE(IsVisible("role_1/text_bubble"));
    // The player's own wish shows a bubble but costs nothing yet. The stake is taken once the
    // opponent has agreed as well.
    EXPECT_EQ(Coins(), kStake);
    EventMsgHelper::SendEvent_OnOpponentPlayerReady(true);
    Do("until GameMatchNetWindow 3");
    EXPECT_EQ(Coins(), 0);
    Do("wait 4");
    EXPECT_EQ(Table()["ended"], Json(false));
    EXPECT_EQ(TextOf("player_status_right/label_playerName"), opponent);
}

TEST_F(VersusTest, TheOfferOfARematchEndsWithTheCountdownOrWhenThePlayerStaysAway) {
    StartWithCoins(1000);
    Do("match 3");
    EndMatch(true);
    EXPECT_EQ(TextOf("label_countdown"), "15");
    Do("wait 10.1");
    EXPECT_TRUE(IsVisible("role_2/text_bubble"));
    // 16.6 seconds have now passed since the countdown stood at 15, so the offer has lapsed
    // although the opponent was willing.
    Do("wait 6.5");
    EXPECT_EQ(Seen("btn_rematch")["clickable"], Json(false));

    Do("match 3");
    EndMatch(true);
    EventMsgHelper::SendEvent_OnOpponentPlayerReady(true);
    // Here the countdown has time left, but the player's absence makes a ready opponent leave.
    Do("pause; wait 11; resume; wait 0.5");
    EXPECT_EQ(TextOf("role_2/text_bubble/text"), "Got to go. Bye!");
    EXPECT_EQ(Seen("btn_rematch")["clickable"], Json(false));
}

TEST_F(VersusTest, TheOnlineMenuLeavesTheGameRunningAndItsCloseResumesIt) {
    StartWithCoins(1000);
    Do("match 3; tap btn_menu; until GameMenuMultiWindow");
    EXPECT_FALSE(IsPaused());
    // Only the menu's quit and restart hand a pause on; closing it otherwise resumes whatever paused the
    // game.
    GameSystem::Instance()->PauseGame();
    Do("tap btn_playon; wait 0.5");
    EXPECT_FALSE(IsShown("GameMenuMultiWindow"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(VersusTest, AGameLostByAFoulOnTheBlackShowsTheResultWithoutTheLastTip) {
    StartWithCoins(0);
    // A weak break gives player 2 the ball in hand; player 2 then plays the black on an open table.
    Do("match 2 [[0,0,0],[8,0,4],[1,8,-3]]; aim 90; shoot 0.05; rest");
    const auto place = [this](int id) {
        const Json table = Table();
        for (const Json& ball : table["balls"].Items()) {
            if (ball["id"] == Json(id)) {
                return engine::Vec2(ball["x"].Get<float>().value(), ball["z"].Get<float>().value());
            }
        }
        return engine::Vec2(0);
    };
    // The break has moved the cue ball, so the direction is taken from where the balls lie now.
    // The vector holds x and z, and atan2(x, z) measures from the z axis as the aim does: a black
    // straight along +x gives 90 degrees.
    const engine::Vec2 line = place(8) - place(0);
    Do(fmt::format("aim {}; shoot 0.5; rest", glm::degrees(std::atan2(line.x, line.y))));
    ASSERT_EQ(Table()["ended"], Json(true));
    // Player 2 made the foul, so the game goes to player 1.
    EXPECT_EQ(Table()["won"], Json(true));
    Do("until GameWinMultiWindow 3; wait 1.5");
    EXPECT_FALSE(IsShown("GenericMessageTipsWindow"));
    EXPECT_TRUE(IsVisible("role_1/label_winner"));
}

TEST_F(VersusTest, ALocalMatchIsFreeAndItsRematchWaitsForAnAdvertThatIsDue) {
    options.settings["adverts"] = "all";
    StartWithCoins(kStake);
    // With eight games counted, the loop ends the ninth, tenth and eleventh: the ninth is too
    // early, the tenth brings the advert, and the eleventh falls within two minutes of it.
    StatisticsListener::SetCounter(StatisticsListener::ModeEnterType::play_vs_ai, 8);
    Do("tap btn_Offline_Practice; until GameMatchWindow; tap btn_match; until GamePlayMultiWindow");

    // Adverts begin with the tenth game, and keep two minutes apart.
    for (const bool advert : {false, true, false}) {
        Do("wait 1");
        EndMatch(true);
        EXPECT_FALSE(IsVisible("coin_prize"));
        Do("tap btn_rematch; wait 1");
        ASSERT_EQ(IsVisible("host_ok"), advert);
        if (advert) {
            Do("tap host_ok; wait 1");
        }
        EXPECT_EQ(Table()["ended"], Json(false));
        EXPECT_EQ(Count("mode"), 2);
    }
    // Waits out the two minutes, after which an advert may be shown again.
    Do("tap btn_menu; wait 120");
    EXPECT_TRUE(GameHelper::ShowInterstitialAD());
    EXPECT_EQ(Coins(), kStake);
}

TEST_F(VersusTest, TheDisplayFollowsTurnsAndGroups) {
    StartWithCoins(0);
    Do("match 1; wait 1");
    EXPECT_TRUE(IsVisible("player_status_left/sp_currentTurn"));
    EXPECT_THAT(TargetsOf("player_status_left"), testing::IsEmpty());

    // The player lets every turn run out, until the computer has a group.
    while (Count("solids") == 0) {
        Do("rest");
        const bool isMine = Count("shooter") == 1;
        // Gives the display time to follow the turn before it is compared with the shooter read
        // above.
        Do("wait 0.3");
        EXPECT_EQ(IsVisible("player_status_left/sp_currentTurn"), isMine);
        EXPECT_EQ(IsVisible("player_status_right/sp_currentTurn"), !isMine);
        EXPECT_EQ(IsVisible("bg_ball_arm"), isMine);
    }
    std::vector<std::string> solids;
    std::vector<std::string> stripes;
    for (int id = 1; id <= kLastBallId; ++id) {
        const auto onTable = *GameResponse::Instance()->GetGameRuntimeInfo()->bc;
        // The expected targets are the balls still on the table in rising order. The black is left
        // out, as it belongs to neither group.
        if (id != kBlackBallId &&
            std::ranges::any_of(onTable, [id](const auto& ball) { return ball->id == id; })) {
            (IsSolid(id) ? solids : stripes).push_back(std::to_string(id));
        }
    }
    // "solids" holds the number of the player who has them, or 0 while the table is open; player 1
    // is shown on the left.
    EXPECT_EQ(TargetsOf("player_status_left"), Count("solids") == 1 ? solids : stripes);
    EXPECT_EQ(TargetsOf("player_status_right"), Count("solids") == 1 ? stripes : solids);
}

} // namespace
} // namespace Game
