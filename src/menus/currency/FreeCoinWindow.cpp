/*
 * Offers coins for a video and pays them once it has finished successfully. The click hands a free
 * function to the advert helper, and that function credits the coins, replaces the offer with the
 * reward window, starts the cool-down and reports the gain.
 */
#include "menus/currency/FreeCoinWindow.h"

#include "data/DataMgr.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "menus/currency/GetCoinWindow.h"
#include "services/adverts/AdvertisementListener.h"
#include "services/analytics/StatisticsHelper.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kWordOffer = 19;

/// The reward is due even if the window has gone while the video ran.
void OnVideoFinished(bool success) {
    // An unsuccessful video pays nothing and starts no cool-down, so the offer stays open.
    if (!success) {
        return;
    }
    // The amount is read once so that the sum credited, shown and reported is the same. With 120
    // coins and a reward of 50, the balance becomes 170.
    const int coins = Player().PlayerAdGold();
    Player().SetPlayerHealth(Player().PlayerHealth() + coins);
    UIManager::Instance()->HideWindow<FreeCoinWindow>(false);
    GetCoinWindow::ShowCoins(coins, "free_coin");
    AdvertisementListener::Instance()->StartFreeCoinVideoCooldown();
    StatisticsHelper::SendGetCoin(coins, StatisticsHelper::kCoinsFromVideo);
}

} // namespace

UI_WINDOW(FreeCoinWindow, "UI/Prefabs/Panel_FreeCoin");

void FreeCoinWindow::OnInit() {
    m_LB_Description = Require<Label>("bg/label_description");
    m_LB_Coin = Require<Label>("bg/coin/label_coin");
}

void FreeCoinWindow::OnBeforeShow(const ShowData& /*showData*/) {
    LocalizationAgent::Of(m_LB_Description)->SetText(kWordOffer);
    m_LB_Coin->SetText(RewardText(Player().PlayerAdGold()));
}

void FreeCoinWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_close") {
        SoundHelper::CloseWindow();
        Hide();
    } else if (clicked->Name() == "btn_video") {
        SoundHelper::NormalButton();
        // The callback holds no reference to this window, which is why it can still pay after the
        // window has gone.
        GameHelper::WatchAdvertisementVideo(OnVideoFinished);
    }
}

} // namespace Game
