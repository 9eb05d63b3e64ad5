/*
 * Keeps the coin label in step with the player's record, on request or when the record announces a
 * change.
 */
#include "menus/currency/CoinBar.h"

#include "data/DataMgr.h"

namespace Game {

ENGINE_COMPONENT(CoinBar);

void CoinBar::Refresh() {
    // The coin balance is kept under PlayerHealth; the reward for a video is added to the same
    // value.
    SetCoin(Player().PlayerHealth());
}

void CoinBar::SetCoin(int coinCount) {
    m_LB_Coin->SetText(std::to_string(coinCount));
}

void CoinBar::OnCreated() {
    m_LB_Coin = Require<Label>("label_coin");
    m_CoinIconObj = Require("icon");
    Player().PlayerInfoChange.Add(this, &CoinBar::OnPlayerInfoChange);
}

void CoinBar::OnPlayerInfoChange(int updateMsgId, const std::any& value) {
    if (updateMsgId == UpdateMsg::UPDATE_MSG_GOLD && refreshWhenPlayerInfoChanged) {
        SetCoin(std::any_cast<int>(value));
    }
}

} // namespace Game
