/*
 * Sells energy for coins or for money, next to a button for free coins. Labels are filled from the
 * player's data before each showing, and the coin purchase reads the same getters again on the
 * click. That purchase is completed here, balances included, whereas the money purchase is only
 * started through StartPurchase.
 */
#include "menus/shop/BuyEnergyWindow.h"

#include "data/DataMgr.h"
#include "framework/sound/SoundHelper.h"
#include "framework/sound/SoundManager.h"
#include "menus/OpenWindow.h"
#include "menus/currency/CoinBar.h"
#include "menus/currency/EnergyBar.h"
#include "menus/currency/FreeCoinButton.h"
#include "menus/currency/GetCoinWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "menus/shop/Purchase.h"
#include "services/analytics/StatisticsHelper.h"
#include "services/bridge/ShoppingHelper.h"

namespace Game {

UI_WINDOW(BuyEnergyWindow, "UI/Prefabs/Panel_BuyEnergy");

void BuyEnergyWindow::OnInit() {
    m_CoinBar = Require<CoinBar>("Anchor_TopRight/AssetBars/CoinBar");
    m_EnergyBar = Require<EnergyBar>("Anchor_TopRight/AssetBars/EnergyBar");
    m_FreeCoinButton = Require<FreeCoinButton>("bg/Items/Item_freecoin/btn_freecoins");
    m_LB_FreeCoin = Require<Label>("bg/Items/Item_freecoin/value");
    m_LB_CoinBuyCost = Require<Label>("bg/Items/Item_left/btn_buy_CostCoin/Label");
    m_LB_CoinBuyEnergyCount = Require<Label>("bg/Items/Item_left/value");
    m_LB_MoneyBuyCost = Require<Label>("bg/Items/Item_right/btn_buy_CostMoney/Label");
    m_LB_MoneyBuyEnergyCount = Require<Label>("bg/Items/Item_right/value");
}

void BuyEnergyWindow::OnBeforeShow(const ShowData& /*showData*/) {
    m_CoinBar->Refresh();
    m_EnergyBar->Refresh();
    m_FreeCoinButton->CheckState();

    const PlayerInfo& player = Player();
    m_LB_FreeCoin->SetText(RewardText(player.PlayerAdGold()));
    m_LB_CoinBuyEnergyCount->SetText(std::to_string(player.PlayerJbgmtl()));
    m_LB_CoinBuyCost->SetText(std::to_string(player.PlayerPlayerGrl()));
    m_LB_MoneyBuyEnergyCount->SetText(std::to_string(player.PlayerIaptl()));
    // The g format drops trailing zeros, so 0.99 reads "$0.99" and 2.0 reads "$2".
    m_LB_MoneyBuyCost->SetText(fmt::format("${:g}", player.PlayerAdTl()));
}

void BuyEnergyWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& name = clicked->Name();
    if (name == "btn_close") {
        SoundHelper::CloseWindow();
        Hide();
    } else if (name == "btn_buy_CostCoin") {
        SoundHelper::NormalButton();
        BuyEnergy_CostCoin();
    } else if (name == "btn_buy_CostMoney") {
        SoundHelper::NormalButton();
        ButEnergy_CostMoney();
    } else if (name == "btn_add_coin") {
        OpenWindow<BuyCoinWindow>();
    }
}

// Trades coins for energy. PlayerHealth serves as the coin balance here, PlayerPlayerGrl as the
// price and PlayerJbgmtl as the energy gained, the same two values that the labels show.
void BuyEnergyWindow::BuyEnergy_CostCoin() {
    PlayerInfo& player = Player();
    const int price = player.PlayerPlayerGrl();
    const int energy = player.PlayerJbgmtl();
    // An exact balance is enough: at a price of 100, 100 coins buy and leave 0, while 99 open the
    // coin shop. Nothing is charged in that case, and the player has to press the button again
    // afterwards.
    if (player.PlayerHealth() < price) {
        OpenWindow<BuyCoinWindow>();
        return;
    }
    // Both balances are stored before the reward window opens. With 350 coins, 2 energy, a price
    // of 100 and a gain of 5, the player ends with 250 coins and 7 energy.
    player.SetPlayerHealth(player.PlayerHealth() - price);
    player.SetPlayerEnergy(player.PlayerEnergy() + energy);
    GetCoinWindow::ShowEnergy(energy, "cost_coin");
    SoundManager::Instance()->PlaySound2D("BuySuccess #1", 1);
    StatisticsHelper::SendUseCoin(price, StatisticsHelper::kCoinsForEnergy);
}

void BuyEnergyWindow::ButEnergy_CostMoney() {
    // No balance changes in this method, since it does not wait for a result of the purchase.
    StartPurchase(ShoppingHelper::GoodsID_lives);
}

} // namespace Game
