/*
 * Declares a shop window whose rows get their behaviour from components added when it is set up.
 */
#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

class CoinBar;
class CoinGoodsItem;
class FreeCoinButton;

/// The coin shop: six packs for money.
class BuyCoinWindow final : public BaseWindow {
private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnBuyClick(CoinGoodsItem& item);

    Ref<CoinBar> m_CoinBar;
    Ref<FreeCoinButton> m_FreeCoinButton;
    // In scene order: the index plus 1 is the number of the pack.
    std::vector<Ref<CoinGoodsItem>> m_GoodsList;
};

} // namespace Game
