#include "match/GlobalPlayerListener.h"

#include "data/DataMgr.h"
#include "framework/localization/LocalizationManager.h"
#include "menus/currency/GetCoinWindow.h"
#include "services/analytics/StatisticsHelper.h"
#include "services/bridge/SDKManager.h"
#include "services/bridge/ShoppingHelper.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kWordPurchaseFailed = 67;

/// `currency` is "coin" or "energy".
void ShowPurchase(const std::string& currency, int amount) {
    UIManager::Instance()->ShowWindow<GetCoinWindow>(UIWindowContextData("get_" + currency).With(currency, amount).With("type", "cost_money"));
}

} // namespace

void GlobalPlayerListener::Init() {
    GlobalPlayerListener* listener = &Get();
    Player().ContinueLevel.Add(listener, &GlobalPlayerListener::OnPlayerContinueLevelInfo);
    Player().AddNewPassedLv.Add(listener, &GlobalPlayerListener::OnNewPassedLv);
    SDKManager::Instance()->PayCallBack.Add(listener, &GlobalPlayerListener::OnPayCallBack);
}

void GlobalPlayerListener::OnNewPassedLv(int levelId) {
    newPassedLevelId = levelId;
    StatisticsHelper::SendFirstPasslevel(levelId);
}

void GlobalPlayerListener::OnPayCallBack(const std::string& goodsID, bool success) {
    if (!success) {
        MessageBox::ShowNotice(LocalizationManager::GetWordMsgByID(kWordPurchaseFailed));
    } else if (ShoppingHelper::GoodsID_To_GoodsType(goodsID) == GoodsType::Coin) {
        OnBuyCoinSucess(goodsID);
    } else {
        OnBuyEnergySucess(goodsID);
    }
}

void GlobalPlayerListener::OnBuyCoinSucess(const std::string& goodsID) {
    const int count = ShoppingHelper::GoodsID_To_CoinCount(goodsID);
    Player().SetPlayerHealth(Player().PlayerHealth() + count);
    ShowPurchase("coin", count);
    StatisticsHelper::SendGetCoin(count, StatisticsHelper::kCoinsFromPurchase);
}

void GlobalPlayerListener::OnBuyEnergySucess(const std::string& /*goodsID*/) {
    const int amount = Player().PlayerIaptl();
    Player().SetPlayerEnergy(Player().PlayerEnergy() + amount);
    ShowPurchase("energy", amount);
}

} // namespace Game
