/*
 * Binds a pack's labels, border and flags to their scene objects by path, then writes its coins,
 * bonus and price into them. OnCreated must run before SetInfo, which uses the bound references. A
 * click on the buy button hands the item itself to onBuyClick.
 */
#include "menus/shop/CoinGoodsItem.h"

#include "framework/localization/LocalizationAgent.h"
#include "ui/core/text/UITextTools.h"
#include "widgets/input/EventListener.h"

namespace Game {
namespace {

constexpr int kWordExtra = 49;

} // namespace

void CoinGoodsItem::SetInfo(int srcCoin, int destCoin, float freePercent, float price, FlagType flag) {
    m_LB_SrcCoin->SetText(std::to_string(srcCoin));
    m_LB_DestCoin->SetText(UITextTools::AddColorSymbol(std::to_string(destCoin), UITextTools::kGreen));

    // The general format keeps six digits, which drops the error of the multiplication.
    LocalizationAgent::Of(m_LB_FreePercent)
        ->SetText(fmt::format("+{:g}%", freePercent * 100), kWordExtra, "");
    m_LB_Price->SetText(fmt::format("${:.2f}", price));
    // The two flags exclude each other while the border goes with either, so BestDeal lights
    // flag_best and the border, and None switches all three off.
    m_Flag_best->SetActive(flag == FlagType::BestDeal);
    m_Flag_Popular->SetActive(flag == FlagType::Popular);
    m_SP_Border->sceneObject()->SetActive(flag != FlagType::None);
}

void CoinGoodsItem::OnCreated() {
    m_LB_SrcCoin = Require<Label>("label_src_coin");
    m_LB_DestCoin = Require<Label>("dest_coin_count/label_dest_coin_count");
    m_LB_FreePercent = Require<Label>("bg_free_percent/label_free_percent");
    m_LB_Price = Require<Label>("label_price");
    m_SP_Border = Require<Sprite>("border");
    m_Flag_best = Require("Flags/flag_best");
    m_Flag_Popular = Require("Flags/flag_popular");
    EventListener::Get(Require("btn_buy"))->onClick.Set(this, [this](const auto&) { onBuyClick(*this); });
}

} // namespace Game
