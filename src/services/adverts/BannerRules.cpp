/*
 * Sorts windows into those that want the banner and those that push it away, and turns an opening
 * or closing into a show, a hide or no change. When one closes, the windows still on screen
 * decide, so the banner stays while another window wants it. No state is kept here; the caller
 * passes in the list and acts on the answer.
 */
#include "services/adverts/BannerRules.h"

#include "match/end/GameLoseReliveWindow.h"
#include "match/end/GameLoseWindow.h"
#include "match/end/GameWinWindow.h"
#include "match/pause/Confirmations.h"
#include "match/versus/GameMatchNetWindow.h"
#include "match/versus/GameMatchWindow.h"
#include "menus/currency/FreeCoinWindow.h"
#include "menus/currency/GetCoinWindow.h"
#include "menus/levels/LevelDetailWindow.h"
#include "menus/lobby/LobbyWindow.h"
#include "menus/settings/CommentRemindWindow.h"
#include "menus/settings/SettingWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "menus/shop/BuyEnergyWindow.h"
#include "ui/core/dialogs/GenericMessageBoxWindow.h"

namespace Game::BannerRules {
namespace {

template <class... Windows>
bool IsExactly(const BaseWindow& window) {
    // typeid compares the exact dynamic type, so a class derived from a listed one does not match
    // and needs its own entry.
    return ((typeid(window) == typeid(Windows)) || ...);
}

bool ShowsBanner(const BaseWindow& window) {
    return IsExactly<GenericMessageBoxWindow, BuyEnergyWindow, CommentRemindWindow, FreeCoinWindow,
                     GameLoseWindow, GameLoseReliveWindow, GameLoseTryAgainWindow, GameWinWindow,
                     GetCoinWindow, GoBackToLastRoundWindow, Quit_or_Reset_RemindWindow, LevelDetailWindow,
                     SettingWindow, LobbyWindow>(window);
}

bool HidesBanner(const BaseWindow& window) {
    return IsExactly<BuyCoinWindow, GameMatchWindow, GameMatchNetWindow>(window);
}

} // namespace

std::optional<bool> AfterShowing(const BaseWindow& window) {
    if (ShowsBanner(window) || HidesBanner(window)) {
        return ShowsBanner(window);
    }
    return std::nullopt;
}

std::optional<bool> AfterClosing(const BaseWindow& window, const std::vector<Ref<BaseWindow>>& stillShown) {
    const auto anyShown = [&stillShown](bool (*is)(const BaseWindow&)) {
        return std::ranges::any_of(stillShown,
                                   [is](const Ref<BaseWindow>& shown) { return shown && is(*shown); });
    };
    // Closing BuyCoinWindow over LobbyWindow gives true, unless a match window that hides the
    // banner is still shown.
    if (HidesBanner(window) && !anyShown(HidesBanner) && anyShown(ShowsBanner)) {
        return true;
    }
    // With LobbyWindow closed and no other window left that wants the banner, it goes too.
    if (ShowsBanner(window) && !anyShown(ShowsBanner)) {
        return false;
    }
    return std::nullopt;
}

} // namespace Game::BannerRules
