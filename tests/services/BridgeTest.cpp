/*
 * Checks the bridge between the game and its host from both sides: calls the game makes are
 * collected in `hostCalls`, and answers from the host are fed in through `HostPlugin::Answer`. The
 * tests cover a start without a host, purchases and their credit, and adverts that are or are not
 * loaded. `hostCalls` is cleared after `Start`, so that only calls made by the test itself are
 * compared.
 */
#include "framework/startup/GameMgr.h"
#include "services/bridge/SDKManager.h"
#include "services/bridge/ShoppingHelper.h"
#include "support/StartUpTest.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using BridgeTest = StartUpTest;

TEST_F(BridgeTest, WithoutAHostNothingStarts) {
    GameMgr::Instance()->StartGame();
    EXPECT_THAT(TakeErrors(), ElementsAre("init sdk error........."));
    EXPECT_FALSE(GameMgr::Instance()->CanEnterGame);
    EXPECT_FALSE(ShoppingHelper::Buy(ShoppingHelper::GoodsID_coin1));
    EXPECT_FALSE(SDKManager::Instance()->ShowOrHideBannerAD(false));
}

TEST_F(BridgeTest, APurchaseRequestIsWellFormedWhateverTheProduct) {
    Start();
    hostCalls.clear();
    EXPECT_FALSE(ShoppingHelper::Buy(""));
    // Put in unescaped, this id would close its JSON string and open another, so its quotes must
    // arrive with a backslash. The empty id above must not reach the host at all, as the single
    // expected call shows.
    EXPECT_TRUE(ShoppingHelper::Buy(R"(a","b)"));
    EXPECT_THAT(
        hostCalls,
        ElementsAre(testing::MatchesRegex(
            R"re(PurchaseProductWithIndentifier\(\{"Product_Id":"a\\",\\"b","developerPayload":"[0-9]+"\}\))re")));
}

TEST_F(BridgeTest, OnlyACompleteAnswerForAKnownProductIsCreditedAndOrdered) {
    Start();
    std::vector<int> credited;
    SDKManager::Instance()->PayCallBack.Add(SDKManager::Instance(), [&](const std::string& id, bool paid) {
        if (paid && ShoppingHelper::GoodsID_To_GoodsType(id) == GoodsType::Coin) {
            credited.push_back(ShoppingHelper::GoodsID_To_CoinCount(id));
        }
    });
    const auto answer = [](std::string_view id, const Json& token) {
        return Json(Json::Members{{"productId", id}, {"purchaseToken", token}}).Dump();
    };
    hostCalls.clear();
    // Refused as bad input, not as a failure of the game's own. The listener hears every thread, so the
    // writer is done with the new player's first save before it listens.
    Files::FinishWrites();
    std::vector<LogType> kinds;
    Log::AddListener(&kinds, [&](const LogEntry& entry) { kinds.push_back(entry.type); });
    // Four kinds of bad answer: JSON cut short, an array in place of an object, an unknown
    // product, and a token that is null.
    for (const std::string& bad : {std::string("{"), std::string("[]"), answer("other", "t"),
                                   answer(ShoppingHelper::GoodsID_coin1, nullptr)}) {
        kinds.clear();
        HostPlugin::Answer("PaySuc", bad);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << bad;
        EXPECT_THAT(kinds, Contains(LogType::Error)) << bad;
    }
    // The listener writes to `kinds`, a local, so it must be gone before the test body ends.
    Log::RemoveListener(&kinds);
    HostPlugin::Answer("PayFailed", "cancelled");
    EXPECT_THAT(credited, IsEmpty());

    HostPlugin::Answer("PaySuc", answer(ShoppingHelper::GoodsID_coin1, "t1"));
    // An empty token is still credited, but no order follows, so `t1` alone appears in a
    // `DoOrder`.
    HostPlugin::Answer("PaySuc", answer(ShoppingHelper::GoodsID_coin6, ""));
    EXPECT_THAT(credited, ElementsAre(Player().PlayerIapjb6()[2], Player().PlayerIapjb1()[2]));
    EXPECT_THAT(hostCalls, ElementsAre("DoOrder(t1)"));
}

TEST_F(BridgeTest, AdvertsShowOnlyWhenLoaded) {
    Start();
    const Ref<SDKManager> bridge = SDKManager::Instance();
    hostCalls.clear();
    // Without adverts only the hide call reaches the host; with them all four do, which makes the
    // five calls expected below.
    for (const bool loaded : {false, true}) {
        advertsAreLoaded = loaded;
        EXPECT_EQ(bridge->ShowInterstitialAD(), loaded);
        EXPECT_EQ(bridge->ShowRewardVideo(), loaded);
        EXPECT_EQ(bridge->ShowOrHideBannerAD(true, SDKTargetLayout::ADPOS_TOP_LEFT), loaded);
        EXPECT_TRUE(bridge->ShowOrHideBannerAD(false));
    }
    EXPECT_THAT(hostCalls, ElementsAre("HiddenBottomADBannar", "ShowInterstitialAD", "ShowRewardVideo",
                                       "ShowBottomADBannar(top_left)", "HiddenBottomADBannar"));
}

} // namespace
} // namespace Game
