/*
 * Tells the player what was received, coins or energy, and whether it was a reward or a purchase.
 * The static helpers pack the amount and its source into named show data, and OnBeforeShow unpacks
 * them to choose the icon, count and title. The kind shown is remembered, because it decides what
 * the OK button closes.
 */
#include "menus/currency/GetCoinWindow.h"

#include "framework/localization/LocalizationAgent.h"
#include "framework/sound/SoundHelper.h"
#include "menus/shop/BuyEnergyWindow.h"
#include "ui/core/text/UITextTools.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kWordYourReward = 21;
constexpr int kWordPurchaseComplete = 56;
constexpr Color kRewardYellow = Color::FromBytes(255, 235, 4);

} // namespace

UI_WINDOW(GetCoinWindow, "UI/Prefabs/Panel_GetCoin");

// The plus sign is fixed text, so the amount should not be negative: -5 would read "+-5".
std::string RewardText(int amount) {
    return UITextTools::AddColorSymbol(fmt::format("+{}", amount), kRewardYellow);
}

// The data's name and keys must match those read in OnBeforeShow; a missing amount there shows as
// "+0".
void GetCoinWindow::ShowCoins(int coins, std::string type) {
    UIManager::Instance()->ShowWindow<GetCoinWindow>(
        UIWindowContextData("get_coin").With("coin", coins).With("type", std::move(type)));
}

void GetCoinWindow::ShowEnergy(int energy, std::string type) {
    UIManager::Instance()->ShowWindow<GetCoinWindow>(
        UIWindowContextData("get_energy").With("energy", energy).With("type", std::move(type)));
}

void GetCoinWindow::OnInit() {
    m_LB_Title = Require<Label>("bg/label_title");
    m_LB_Count = Require<Label>("bg/label_count");
    m_Icon_Coin = Require("bg/coin");
    m_Icon_Energy = Require("bg/energy");
}

void GetCoinWindow::OnBeforeShow(const ShowData& showData) {
    // Without data the labels and icons keep what they showed before.
    if (!showData) {
        return;
    }
    if (showData->name == "get_coin") {
        ShowReward(ShowType::Coin, showData->Get<int>("coin").value_or(0));
    } else if (showData->name == "get_energy") {
        ShowReward(ShowType::Energy, showData->Get<int>("energy").value_or(0));
    }
    // Any other source, or none at all, compares unequal and gets the title for a purchase.
    const bool free = showData->Get<std::string>("type") == "free_coin";
    LocalizationAgent::Of(m_LB_Title)->SetText(free ? kWordYourReward : kWordPurchaseComplete);
}

void GetCoinWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() != "btn_ok") {
        return;
    }
    SoundHelper::CloseWindow();
    Hide();
    // Energy is also the end of a visit to the energy shop, so that window is closed too.
    if (m_ShowType == ShowType::Energy) {
        UIManager::Instance()->HideWindow<BuyEnergyWindow>();
    }
}

void GetCoinWindow::ShowReward(ShowType type, int amount) {
    m_ShowType = type;
    m_LB_Count->SetText(RewardText(amount));
    m_Icon_Coin->SetActive(type == ShowType::Coin);
    m_Icon_Energy->SetActive(type == ShowType::Energy);
}

} // namespace Game
