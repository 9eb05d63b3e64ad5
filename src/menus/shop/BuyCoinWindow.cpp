/*
 * Ties each row under GoodsItems to a coin pack and a store product by its index alone. Amounts
 * and prices are written before each showing, and a click on a row's buy button is turned back
 * into the index that selects the product. The order of the scene's rows, the pack numbers and
 * kOffers therefore have to be changed together.
 */
#include "menus/shop/BuyCoinWindow.h"

#include "data/DataMgr.h"
#include "framework/sound/SoundHelper.h"
#include "menus/currency/CoinBar.h"
#include "menus/currency/FreeCoinButton.h"
#include "menus/shop/CoinGoodsItem.h"
#include "menus/shop/Purchase.h"
#include "services/bridge/ShoppingHelper.h"
#include "ui/core/windows/UIManager.h"

#include <algorithm>

namespace Game {
namespace {

using Flag = CoinGoodsItem::FlagType;

struct Offer {
    std::string_view goodsID;
    Flag flag = Flag::None;
};

/// By row. The store numbers its products the other way round than the configuration its packs.
constexpr std::array<Offer, PlayerConfig::kCoinPackCount> kOffers{{
    {ShoppingHelper::GoodsID_coin6, Flag::BestDeal},
    {ShoppingHelper::GoodsID_coin5, Flag::Popular},
    {ShoppingHelper::GoodsID_coin4},
    {ShoppingHelper::GoodsID_coin3},
    {ShoppingHelper::GoodsID_coin2},
    {ShoppingHelper::GoodsID_coin1},
}};

} // namespace

UI_WINDOW(BuyCoinWindow, "UI/Prefabs/Panel_BuyCoin");

void BuyCoinWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top2;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void BuyCoinWindow::OnInit() {
    m_CoinBar = Require<CoinBar>("Anchor_TopRight/CoinBar");
    m_FreeCoinButton = Require<FreeCoinButton>("Anchor_TopLeft/btn_freecoins");
    for (const Ref<SceneObject>& row : Require("GoodsItems")->ChildList()) {
        // Children are taken in scene order, which fixes the index of each row.
        m_GoodsList.push_back(row->AddComponent<CoinGoodsItem>());
        m_GoodsList.back()->onBuyClick = {this, &BuyCoinWindow::OnBuyClick};
    }
}

void BuyCoinWindow::OnBeforeShow(const ShowData& /*showData*/) {
    m_CoinBar->Refresh();
    m_FreeCoinButton->CheckState();
    // The smaller count limits the loop, so neither a scene with extra rows nor one with too few
    // leads to an index out of range.
    for (std::size_t row = 0; row < std::min(m_GoodsList.size(), kOffers.size()); ++row) {
        // Rows count from 0 and packs from 1: row 0 shows pack 1 and sells GoodsID_coin6, row 5
        // shows pack 6 and sells GoodsID_coin1.
        const auto& [coins, bonus, granted, price] = Player().PlayerIapjb(static_cast<int>(row) + 1);
        m_GoodsList[row]->SetInfo(static_cast<int>(coins), static_cast<int>(granted), bonus, price,
                                  kOffers[row].flag);
    }
}

void BuyCoinWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_back") {
        SoundHelper::CloseWindow();
        Hide();
    }
}

void BuyCoinWindow::OnBuyClick(CoinGoodsItem& item) {
    SoundHelper::NormalButton();
    // Finds the row by the address of its component. If it is not in the list, the result equals
    // the list's size.
    const auto row = static_cast<std::size_t>(
        std::ranges::find(m_GoodsList, &item, &Ref<CoinGoodsItem>::Get) - m_GoodsList.begin());
    Log::Info("click buy: {}", row);
    StartPurchase(row < kOffers.size() ? kOffers[row].goodsID : "");
}

} // namespace Game
