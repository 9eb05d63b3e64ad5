/*
 * Checks when banners and interstitials appear and how long the wait between free coin videos is.
 * The fixture turns adverts on in the settings before it starts the game, and the tests then set
 * the player's progress or counters to either side of the limit. Whether an advert is up is told
 * by its placeholder object in the scene.
 */
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "match/GameHelper.h"
#include "services/adverts/AdvertisementListener.h"
#include "services/analytics/StatisticsListener.h"
#include "support/GameTest.h"

namespace Game {
namespace {

class AdvertsTest : public GameTest {
protected:
    AdvertsTest() {
        options.settings["adverts"] = "all";
        Start();
        Do("wait 2");
    }

    static bool Shows(const std::string& placeholder) {
        return static_cast<bool>(FindSceneObject(placeholder + "(Clone)"));
    }

    /// Wins a level and moves on, which is when an interstitial may come. True if one did.
    bool MoveOnFromAWin() {
        Do("level 10001 [[0,0,0],[8,0,5]]; aim 0; shoot 0.3 0 -0.5; until GameWinWindow; wait 3; tap "
           "btn_next; wait 1");
        const bool shown = Shows("HostInterstitial");
        // An interstitial pauses the game while it shows, so it is confirmed below before anything
        // else is played.
        EXPECT_EQ(World::IsAppPaused(), shown);
        if (shown) {
            Do("tap host_ok");
        }
        EXPECT_FALSE(GlobalData::Get().isIn_InterstitialAD);
        return shown;
    }
};

TEST_F(AdvertsTest, TheyBeginAfterTheTenthLevelOrTheTenthVersusGame) {
    const auto bannerComes = [this] {
        Do("tap btn_setting; until SettingWindow; tap btn_close; wait 1");
        return Shows("HostBanner");
    };
    Player().SetPlayerPassLvMax(10009);
    StatisticsListener::SetCounter(StatisticsListener::ModeEnterType::play_vs_ai, 5);
    StatisticsListener::SetCounter(StatisticsListener::ModeEnterType::play_vs_player, 4);
    EXPECT_FALSE(bannerComes());
    EXPECT_FALSE(GameHelper::ShowInterstitialAD());
    // The two counters are added up: 5 + 4 = 9 is too few, 5 + 5 = 10 is enough, although the
    // highest level passed is still 10009.
    StatisticsListener::SetCounter(StatisticsListener::ModeEnterType::play_vs_player, 5);
    EXPECT_TRUE(bannerComes());
}

TEST_F(AdvertsTest, TheBannerFollowsTheWindows) {
    Player().SetPlayerPassLvMax(10010);
    Start();
    // The steps build on each other: each starts in the window where the one before ended, so
    // their order matters.
    const std::pair<const char*, bool> steps[] = {
        {"wait 2", true},
        {"tap btn_add_coin; until BuyCoinWindow", false},
        {"tap btn_back; wait 1", true},
        {"tap btn_setting; until SettingWindow; tap btn_close; wait 1", true},
        {"tap btn_Arcade; until LevelListWindow; wait 1", false},
        {"tap btn_setting; until SettingWindow", true},
        {"level 10001", false},
        {"back; until Quit_or_Reset_RemindWindow", true},
        {"tap btn_playon; wait 1", false},
    };
    for (const auto& [commands, banner] : steps) {
        Do(commands);
        EXPECT_EQ(Shows("HostBanner"), banner) << commands;
    }
}

TEST_F(AdvertsTest, InterstitialsAreMoreThanTwoMinutesApart) {
    Player().SetPlayerPassLvMax(10010);
    const double start = Time::RealNow();
    EXPECT_TRUE(MoveOnFromAWin());
    const double aLevel = Time::RealNow() - start;
    // If a level takes 20 seconds, the first advert comes at about 20 and this wait ends at 115.
    // The second win then comes at 135, 115 seconds after the advert and too early; the third at
    // 155, 135 seconds after it, is late enough.
    Do(fmt::format("wait {}", 115 - aLevel));
    EXPECT_FALSE(MoveOnFromAWin());
    EXPECT_TRUE(MoveOnFromAWin());
}

TEST_F(AdvertsTest, TheCoolDownGrowsThroughTheDayAndRunsOnWhileTheGameIsClosed) {
    std::vector<float> lengths;
    const Ref<AdvertisementListener> adverts = AdvertisementListener::Instance();
    adverts->onStartFreeCoinVideoCooldown.Add(adverts, [&](float seconds) { lengths.push_back(seconds); });
    for (int video = 0; video < 8; ++video) {
        adverts->StartFreeCoinVideoCooldown();
    }
    EXPECT_THAT(lengths, testing::ElementsAre(60, 120, 180, 300, 480, 3600, 7200, 7200));

    // The last wait was 7200 seconds, so 20 are left after 7180 away, and the 21 below end it.
    Start(7180);
    EXPECT_FALSE(AdvertisementListener::Instance()->IsFreeCoinVideoReady());
    Do("wait 21");
    EXPECT_TRUE(AdvertisementListener::Instance()->IsFreeCoinVideoReady());
}

} // namespace
} // namespace Game
