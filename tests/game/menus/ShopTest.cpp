/*
 * Buys coins and energy, lets energy refill and watches videos for coins, comparing the labels on
 * screen with the player's stored amounts. Purchases and videos end in a host dialog that the
 * script confirms or cancels, and a paid one is followed by `GetCoinWindow`, which has to be
 * closed before the next step. `Start` with a number restarts the game as if that many seconds had
 * passed while it was closed.
 */
#include "engine/core/Device.h"
#include "framework/localization/LocalizationManager.h"
#include "game/menus/MenuTest.h"

namespace Game {
namespace {

class ShopTest : public MenuTest {
protected:
    // Needs the lobby in view and the cool-down over, as it begins with a tap on the free coins
    // button; it ends back in the lobby with a new cool-down running.
    void WatchVideo() {
        Do("tap btn_freecoins; until FreeCoinWindow; tap btn_video; until GetCoinWindow; tap btn_ok; wait "
           "0.5");
    }
};

TEST_F(ShopTest, EachRowSellsThePackThatItShowsAndOnlyWhenConfirmed) {
    Start();
    Do("tap btn_add_coin; until BuyCoinWindow");
    EXPECT_EQ(TextOf("pack_6/bg_free_percent/label_free_percent"), "+10% extra");
    EXPECT_EQ(TextOf("pack_4/bg_free_percent/label_free_percent"), "+30% extra");
    EXPECT_EQ(TextOf("pack_6/label_price"), "$0.99");

    int expected = Coins();
    Do("tap pack_1/btn_buy; wait 0.5; tap host_cancel; wait 1");
    EXPECT_EQ(Coins(), expected);
    // The message box may or may not follow a cancelled purchase; if it does, it has to go before
    // the packs can be tapped.
    if (IsShown("GenericMessageBoxWindow")) {
        Do("tap btn_ok; wait 0.5");
    }
    for (int pack = 1; pack <= PlayerConfig::kCoinPackCount; ++pack) {
        const std::string shown = TextOf(fmt::format("pack_{}/dest_coin_count/label_dest_coin_count", pack));
        Do(fmt::format("tap pack_{}/btn_buy; wait 0.5; tap host_ok; until GetCoinWindow", pack));
        EXPECT_EQ(TextOf("label_count"), "+" + shown);
        Do("tap btn_ok; wait 0.5");
        // `std::stoi` stops at the first character that is no digit, so the label must hold plain
        // digits: "1,000" would count as 1.
        expected += std::stoi(shown);
        EXPECT_EQ(TextOf("CoinBar/label_coin"), std::to_string(expected));
    }
    Start();
    EXPECT_EQ(Coins(), expected);
}

TEST_F(ShopTest, EnergyIsBoughtWithTheLastCoinsOrWithMoney) {
    StartWithLevelsPassed(1);
    Player().SetPlayerEnergy(0);
    // `Coins()` reads `PlayerHealth`, so this leaves the player exactly the price of the energy,
    // and the purchase ends at 0 coins.
    Player().SetPlayerHealth(Player().PlayerPlayerGrl());
    OpenLevelList();
    Do("tap btn_add_energy; until BuyEnergyWindow; tap btn_buy_CostCoin; until GetCoinWindow; tap btn_ok; "
       "wait 0.5");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Energy(), Player().PlayerJbgmtl());
    EXPECT_FALSE(IsShown("BuyEnergyWindow"));

    // Without coins the same button leads to the coin shop; going back finds the energy window
    // still open for the purchase with money.
    Do("tap btn_add_energy; until BuyEnergyWindow; tap btn_buy_CostCoin; until BuyCoinWindow; tap btn_back");
    Do("tap btn_buy_CostMoney; wait 0.5; tap host_ok; until GetCoinWindow");
    EXPECT_EQ(Energy(), Player().PlayerJbgmtl() + Player().PlayerIaptl());
}

TEST_F(ShopTest, EnergyComesBackWithTimeAlsoWhileTheGameIsClosed) {
    StartWithLevelsPassed(1);
    const int period = Player().PlayerTltTime();
    Player().SetPlayerEnergy(2);
    OpenLevelList();
    Do(fmt::format("wait {}", period));
    EXPECT_THAT(TextOf("label_energy"), testing::StartsWith("3/"));
    EXPECT_THAT(TextOf("energy_recover/Label"), testing::MatchesRegex("0[0-9]:5[0-9]"));

    // The 3 points from above and one for each of the two periods away make 5.
    Start(2 * period);
    EXPECT_EQ(Energy(), 5);
    Start(100 * period);
    Do("wait 0.7; tap btn_Arcade; until LevelListWindow; wait 1");
    EXPECT_EQ(Energy(), Player().PlayerEnergyMax());
    EXPECT_FALSE(IsVisible("energy_recover"));
}

TEST_F(ShopTest, OnlyAVideoWatchedToItsEndPaysAndTheWaitGrowsAcrossARestart) {
    Start();
    const int coins = Coins();
    Do("wait 3; tap btn_freecoins; until FreeCoinWindow; tap btn_video; wait 1; tap host_cancel; wait 1");
    EXPECT_EQ(Coins(), coins);
    Do("tap btn_close; wait 0.5");

    WatchVideo();
    EXPECT_EQ(Coins(), coins + Player().PlayerAdGold());
    EXPECT_THAT(TextOf("label_free_coin_cooling/Label"), testing::MatchesRegex("in (01:00|00:59)"));
    EXPECT_EQ(Seen("btn_freecoins")["clickable"], false);

    Do("wait 62");
    WatchVideo();
    // The second video starts a wait of 120 seconds; 30 pass while the game is closed and one more
    // after it, which leaves a little under 01:30.
    Start(30);
    Do("wait 1");
    EXPECT_THAT(TextOf("label_free_coin_cooling/Label"), testing::StartsWith("in 01:2"));
    Do("wait 92");
    WatchVideo();
    EXPECT_THAT(TextOf("label_free_coin_cooling/Label"), testing::MatchesRegex("in (03:00|02:59)"));

    // The count-down reads the same in every language.
    for (const int language : {Device::kFrench, Device::kChinese}) {
        LocalizationManager::Instance()->ChangeLanguage(language);
        Do("wait 1.5");
        EXPECT_THAT(TextOf("label_free_coin_cooling/Label"), testing::MatchesRegex("in 02:5[0-9]"))
            << language;
    }
}

} // namespace
} // namespace Game
