#pragma once

#include "ui/core/windows/PopupWindow.h"
#include "widgets/Label.h"

namespace Game {

class CoinBar;
class EnergyBar;
class FreeCoinButton;

/// The energy shop: a pack for coins, a pack for money, and the video that earns coins.
class BuyEnergyWindow final : public PopupWindow {
public:
    BuyEnergyWindow() : PopupWindow(UIWindowType::Top2) {}

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    static void BuyEnergy_CostCoin();
    static void ButEnergy_CostMoney();

    Ref<CoinBar> m_CoinBar;
    Ref<EnergyBar> m_EnergyBar;
    Ref<FreeCoinButton> m_FreeCoinButton;
    Ref<Label> m_LB_FreeCoin;
    Ref<Label> m_LB_CoinBuyCost;
    Ref<Label> m_LB_CoinBuyEnergyCount;
    Ref<Label> m_LB_MoneyBuyCost;
    Ref<Label> m_LB_MoneyBuyEnergyCount;
};

} // namespace Game
