/*
 * Stores a copy of the level's result before ShowInfo runs, so that derived windows can read it
 * through Info(), then refreshes the coin and energy bars.
 */
#include "match/end/LevelEndWindow.h"

#include "menus/currency/CoinBar.h"
#include "menus/currency/EnergyBar.h"

namespace Game {

void LevelEndWindow::OnClickAndroidBack() {
    if (IsShown() && !IsLock()) {
        GoBack();
    }
}

void LevelEndWindow::OnBeforeShow(const ShowData& showData) {
    // Without show data the earlier result stays and ShowInfo is not called.
    if (showData) {
        m_LevelEndInfo = showData->Get<LevelEndInfo>("info").value();
        ShowInfo();
    }
    if (const auto coins = FindComponentInChildren<CoinBar>(Inactive::Include)) {
        coins->Refresh();
    }
    if (const auto energy = FindComponentInChildren<EnergyBar>(Inactive::Include)) {
        energy->Refresh();
    }
}

} // namespace Game
