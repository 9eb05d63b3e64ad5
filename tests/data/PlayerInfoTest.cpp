/*
 * Drives the player's record through a started game and checks its energy, health, daily count,
 * level results and name. The fixture starts the game and reads the energy maximum and refill
 * period from it, so the expectations follow the game's own settings. Time passes in two ways: by
 * running the world, or by starting again with a number of seconds gone by.
 */
#include "data/GlobalData.h"
#include "support/StartUpTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class PlayerInfoTest : public StartUpTest {
protected:
    PlayerInfoTest() {
        Start();
        full = Player().PlayerEnergyMax();
        period = Player().PlayerTltTime();
    }

    /// Seconds until the energy next grows.
    int SecondsToNextPoint() {
        const int before = Player().PlayerEnergy();
        int seconds = 0;
        // The bound ends the wait when no point comes: the result is then 2 * period + 1, which
        // fails the caller's check instead of hanging the test.
        for (; Player().PlayerEnergy() == before && seconds <= 2 * period; ++seconds) {
            RunSeconds(1);
        }
        return seconds;
    }

    int full = 0;
    int period = 0;
    Object listener;
};

TEST_F(PlayerInfoTest, EnergyComesBackAPointAPeriodAndStopsWhenFull) {
    Player().SetPlayerEnergy(full - 2);
    EXPECT_NEAR(SecondsToNextPoint(), period, 1);
    EXPECT_NEAR(SecondsToNextPoint(), period, 1);
    RunSeconds(2 * period);
    EXPECT_EQ(Player().PlayerEnergy(), full);
}

TEST_F(PlayerInfoTest, AmountsStayInTheirRangeButBoughtEnergyMayPassTheMaximum) {
    // Exactly one past the maximum falls back to it, while five past is kept.
    const std::pair<int, int> askedAndStored[] = {{full + 1, full}, {full + 5, full + 5}, {0, 0}, {-1, 0}};
    for (const auto& [asked, stored] : askedAndStored) {
        Player().SetPlayerEnergy(asked);
        EXPECT_EQ(Player().PlayerEnergy(), stored);
    }
    Player().SetPlayerHealth(-5);
    EXPECT_EQ(Player().PlayerHealth(), 0);
    // This value has to be cut down when stored, or the sum on the next line would overflow an
    // int.
    Player().SetPlayerHealth(INT_MAX);
    Player().SetPlayerHealth(Player().PlayerHealth() + 100000);
    EXPECT_EQ(Player().PlayerHealth(), PlayerInfo::kLargestAmount);
}

TEST_F(PlayerInfoTest, TimeAwayCountsTowardsEnergy) {
    const struct {
        double away;
        int gained;
        int nextPointIn;
    } cases[] = {
        {20, 0, 40},                   // less than the 60 s that were left
        {2.5 * period, 2, period / 2}, // whole periods, and the remainder is the next wait
        {-5000, 0, 60},                // the clock was set back
    };
    for (const auto& [away, gained, nextPointIn] : cases) {
        Player().SetPlayerEnergy(1);
        Quit();
        // The edit has to come after Quit and before Start, which loads the changed wait.
        EditSave("mPlayerOffRemainTime", 60);
        Start(away + 0.5);
        EXPECT_EQ(Player().PlayerEnergy(), 1 + gained) << away;
        EXPECT_NEAR(SecondsToNextPoint(), nextPointIn, 1) << away;
    }
    // That is 3,153,600,000 s, above the int limit of 2,147,483,647.
    Start(100 * 365 * 86400.0); // more seconds than an int holds
    EXPECT_EQ(Player().PlayerEnergy(), full);
}

TEST_F(PlayerInfoTest, TheDaysVideoCountStartsAgainOverNewYear) {
    constexpr double kDay = 86400;
    Start(364 * kDay);
    Player().SetPlayerRTC(3);
    Start(60);
    EXPECT_EQ(Player().GetPlayerRTC(), 3);
    Start(kDay);
    EXPECT_EQ(Player().GetPlayerRTC(), 0);

    Player().SetPlayerRTC(2);
    // Without a leap day in between, 365 days lead to the same date a year later, so comparing day
    // and month alone would miss the change.
    world->RunFrame(365 * kDay);
    EXPECT_EQ(Player().GetPlayerRTC(), 0);
}

TEST_F(PlayerInfoTest, ALevelKeepsItsBestStarsAndAWinGivesTheEnergyBack) {
    std::vector<int> firstPasses;
    Player().AddNewPassedLv.Add(&listener, [&](int levelId) { firstPasses.push_back(levelId); });
    const LevelSetInfoDetail& second = *DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(10002);
    Player().SetPlayerEnergy(1);

    // Level 10002 earns one star, then two, and the later win with 0 points does not lower it. The
    // loss of 10003 and the win in PlayForGuid mode leave no record.
    FinishLevel(10002, true, second.LevelStar2Point() - 1);
    FinishLevel(10002, true, second.LevelStar2Point());
    FinishLevel(10002, true, 0);
    FinishLevel(10001, true, 0);
    FinishLevel(10003, false, 99999);
    GlobalData::Get().playMode = GameMode::PlayForGuid;
    FinishLevel(10004, true, 99999);

    EXPECT_THAT(Player().PlayerPassInfos(), ElementsAre(PlayerPassInfo{10002, 2}, PlayerPassInfo{10001, 1}));
    EXPECT_THAT(firstPasses, ElementsAre(10002, 10001));
    EXPECT_EQ(Player().PlayerPassLvMax(), 10002);
    // The four recorded wins raise the energy from 1 to 5, repeats included.
    EXPECT_EQ(Player().PlayerEnergy(), 5);
}

TEST_F(PlayerInfoTest, TheNameFollowsFromTheDevice) {
    // The expected digits agree with the last digit of each pair's summed character codes: aa is
    // 97 + 97 = 194, giving 4, and gg is 206, giving 6.
    EXPECT_EQ(PlayerInfo::dealString("aabbccddeeffgg_spare"), "4680246");
    EXPECT_THAT(PlayerInfo::dealString("abc"), testing::MatchesRegex("789[0-8]{4}"));
}

} // namespace
} // namespace Game
