/*
 * Checks how a paid match reacts when the connection probe fails or the game spends time in the
 * background. The constructor plays into the match, so each test starts with the stake already
 * taken; a test then disturbs the match, collects the notices by their words, and compares coins
 * and win and loss counts with those from before the stake.
 */
#include "data/DataMgr.h"
#include "data/player/PlayerPropertyHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

constexpr int kWordChecking = 98;
constexpr int kWordLost = 99;

/// In an online-style match that was found and paid for, with a probe address that answers.
class WatchdogTest : public GameTest {
protected:
    WatchdogTest() {
        // The members are built before this body runs, so the server already has an address, and
        // it must be in the settings before Start.
        options.settings["probe_url"] = server.Url();
        Start();
        coinsBefore = Player().PlayerHealth();
        Do("wait 2; tap btn_Online_1on1; until GameMatchNetWindow; tap btn_match; until GamePlayMultiWindow; "
           "wait 1");
        EXPECT_EQ(Player().PlayerHealth(), coinsBefore - PlayerPropertyHelper::PvPMatchCoin);
    }

    // Quitting here ends the game before the server member is destroyed, so the game does not
    // outlive the address that it probes.
    ~WatchdogTest() override { Quit(); }

    /// The notices that show in the next ten seconds, in order.
    std::vector<int> WatchNotices() {
        // Twenty looks half a second apart cover the ten seconds. A notice that stays up is noted
        // once: checking, checking, lost gives two entries, but checking would be noted again if
        // it came back after lost.
        std::vector<int> seen;
        for (int look = 0; look < 20; ++look) {
            const std::string widgets = Do("wait 0.5; widgets").Dump();
            for (const int word : {kWordChecking, kWordLost}) {
                const bool shows =
                    widgets.find(LocalizationManager::GetWordMsgByID(word)) != std::string::npos;
                if (shows && (seen.empty() || seen.back() != word)) {
                    seen.push_back(word);
                }
            }
        }
        return seen;
    }

    // The ten seconds after the win window leave time for a second result or refund to show up in
    // the counts. Coins equal to coinsBefore mean that the stake came back exactly once.
    void ExpectOneLossWithItsRefund() {
        Do("until GameWinMultiWindow; wait 10");
        EXPECT_EQ(Player().PlayerHealth(), coinsBefore);
        EXPECT_EQ(Player().PlayerLoseCount, 1);
        EXPECT_EQ(Player().PlayerWinCount, 0);
        EXPECT_FALSE(IsShown("GenericNetworkTipsWindow"));
    }

    LoopbackServer server;
    int coinsBefore = 0;
};

TEST_F(WatchdogTest, AProbeThatFailsMidMatchLosesItAndTheStakeComesBack) {
    server.Respond([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 503}; });
    Do("aim 90; shoot 0.2");
    EXPECT_THAT(WatchNotices(), testing::ElementsAre(kWordChecking, kWordLost));
    ExpectOneLossWithItsRefund();
}

TEST_F(WatchdogTest, FourSecondsInTheBackgroundAreForgivenAndSixAreNot) {
    Do("pause; wait 4; resume");
    EXPECT_EQ(State()["paused"], Json(true));
    EXPECT_THAT(WatchNotices(), testing::ElementsAre(kWordChecking));
    EXPECT_EQ(State()["paused"], Json(false));
    // The match must still be running, since the longer pause below is tried on the same one.
    EXPECT_EQ(State()["table"]["ended"], Json(false));

    Do("pause; wait 6; resume");
    EXPECT_THAT(WatchNotices(), testing::ElementsAre(kWordChecking, kWordLost));
    ExpectOneLossWithItsRefund();
}

TEST_F(WatchdogTest, HoweverManyThingsGoWrongTheMatchEndsOnce) {
    Do("pause; wait 1; resume; wait 0.5; network off; pause; wait 6; resume; wait 0.5; pause; wait 6; "
       "resume");
    // This goes on after the end: another long pause and 130 seconds of play must not add a second
    // loss or refund.
    Do("wait 0.5; pause; resume; until GameWinMultiWindow; pause; wait 6; resume; wait 130");
    ExpectOneLossWithItsRefund();
}

TEST_F(WatchdogTest, AMatchThatEndsDuringTheNoticeKeepsItsResult) {
    Do("pause; wait 6; resume; wait 0.5");
    // The win is forced while the notice from the six-second pause is still pending, so the two
    // outcomes compete.
    GameResponse::Instance()->ForceGameEnd(true);
    Do("until GameWinMultiWindow; wait 10");
    // The stake had been taken, so a win has to pay it twice over: minus one stake plus two leaves
    // coinsBefore plus one.
    EXPECT_EQ(Player().PlayerHealth(), coinsBefore + PlayerPropertyHelper::PvPMatchCoin);
    EXPECT_EQ(Player().PlayerLoseCount, 0);
}

TEST_F(WatchdogTest, NeitherItsNoticeNorItsHandlerOutlastsTheMatch) {
    // Entering a level replaces the match while its notice is up. The network then stays off for
    // 130 seconds, during which a handler left over from the match would end the level.
    Do("pause; wait 6; resume; wait 0.5; level 10001; network off; wait 130");
    EXPECT_FALSE(IsShown("GenericNetworkTipsWindow"));
    EXPECT_EQ(State()["table"]["ended"], Json(false));
}

} // namespace
} // namespace Game
