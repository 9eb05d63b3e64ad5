/*
 * Connects the run's single listener to the player's data, the payment results and the messages of
 * a match. A payment arrives in OnPayCallBack, which either shows a failure notice or passes the
 * goods on to be credited as coins or energy. The first pass of a level is remembered for others
 * to read and also sent to the statistics.
 */
#include "match/GlobalPlayerListener.h"

#include "data/DataMgr.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/messages/MessageCenter.h"
#include "menus/currency/GetCoinWindow.h"
#include "services/analytics/StatisticsHelper.h"
#include "services/bridge/SDKManager.h"
#include "services/bridge/ShoppingHelper.h"
#include "ui/core/dialogs/MessageBox.h"

namespace Game {
namespace {

constexpr int kWordPurchaseFailed = 67;

} // namespace

void GlobalPlayerListener::Init() {
    GlobalPlayerListener* listener = &Get();
    Player().ContinueLevel.Add(listener, &GlobalPlayerListener::OnPlayerContinueLevelInfo);
    Player().AddNewPassedLv.Add(listener, &GlobalPlayerListener::OnNewPassedLv);
    SDKManager::Instance()->PayCallBack.Add(listener, &GlobalPlayerListener::OnPayCallBack);
    MessageCenter& messages = *MessageCenter::Instance();
    messages.AddListener(MessageType::OnGameReallyLose,
                         {listener, &GlobalPlayerListener::OnGameReallyLoseMsg});
    messages.AddListener(MessageType::OnGameManualRetry,
                         {listener, &GlobalPlayerListener::OnGameManualRetryMsg});
    messages.AddListener(MessageType::OnGameManualQuit,
                         {listener, &GlobalPlayerListener::OnGameManualQuitMsg});
}

void GlobalPlayerListener::OnNewPassedLv(int levelId) {
    newPassedLevelId = levelId;
    StatisticsHelper::SendFirstPasslevel(levelId);
}

void GlobalPlayerListener::OnPayCallBack(const std::string& goodsID, bool success) {
    // Tested before the goods are looked at, so a failed payment credits nothing, whatever its id.
    if (!success) {
        MessageBox::ShowNotice(LocalizationManager::GetWordMsgByID(kWordPurchaseFailed));
    } else if (ShoppingHelper::GoodsID_To_GoodsType(goodsID) == GoodsType::Coin) {
        OnBuyCoinSucess(goodsID);
    } else {
        // Whatever is not of the coin type is credited as energy, so a new type of goods needs a
        // branch of its own above.
        OnBuyEnergySucess(goodsID);
    }
}

// PlayerHealth holds the coin balance: 100 with a pack of 500 becomes 600. One count feeds the
// balance, the window and the statistics, so the three agree.
void GlobalPlayerListener::OnBuyCoinSucess(const std::string& goodsID) {
    const int count = ShoppingHelper::GoodsID_To_CoinCount(goodsID);
    Player().SetPlayerHealth(Player().PlayerHealth() + count);
    GetCoinWindow::ShowCoins(count, "cost_money");
    StatisticsHelper::SendGetCoin(count, StatisticsHelper::kCoinsFromPurchase);
}

// The id plays no part, because the amount is the same for any energy purchase.
void GlobalPlayerListener::OnBuyEnergySucess(const std::string& /*goodsID*/) {
    const int amount = Player().PlayerIaptl();
    Player().SetPlayerEnergy(Player().PlayerEnergy() + amount);
    GetCoinWindow::ShowEnergy(amount, "cost_money");
}

} // namespace Game
