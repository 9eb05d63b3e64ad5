/*
 * Shows the player's energy against its maximum and, while it is not full, the time left until
 * more arrives. Both texts follow events from the player's record.
 */
#include "menus/currency/EnergyBar.h"

#include "data/DataMgr.h"
#include "framework/util/GameUtil.h"

namespace Game {

ENGINE_COMPONENT(EnergyBar);

void EnergyBar::Refresh() {
    SetEnergy(Player().PlayerEnergy());
}

void EnergyBar::OnCreated() {
    m_LB_Energy = Require<Label>("label_energy");
    m_EnergyRecoverRoot = Require("energy_recover");
    m_LB_EnergyRecover = m_EnergyRecoverRoot->Require<Label>("Label");
    // The wait stays hidden until the first recovery event says that energy is not full.
    m_EnergyRecoverRoot->SetActive(false);
    Player().PlayerInfoChange.Add(this, &EnergyBar::OnPlayerInfoChange);
    Player().PlayerEnergyRecover.Add(this, &EnergyBar::OnPlayerEnergyRecover);
}

void EnergyBar::SetEnergy(int energy) {
    m_LB_Energy->SetText(fmt::format("{}/{}", energy, Player().PlayerEnergyMax()));
}

void EnergyBar::OnPlayerInfoChange(int updateMsgId, const std::any& value) {
    // The value must hold an int for this message, or the cast throws.
    if (updateMsgId == UpdateMsg::UPDATE_MSG_ENERGY) {
        SetEnergy(std::any_cast<int>(value));
    }
}

void EnergyBar::OnPlayerEnergyRecover(float secondsLeft, bool full) {
    m_EnergyRecoverRoot->SetActive(!full);
    if (!full) {
        // The cast drops the fraction, so 59.9 seconds counts as 59.
        m_LB_EnergyRecover->SetText(GameUtil::TimeSecondsToString(static_cast<int>(secondsLeft), false));
    }
}

} // namespace Game
