/*
 * Offers to continue a lost level for a video or for coins, and moves on to GameLoseWindow when
 * the player declines. Both ways of accepting meet in Relive, which asks the current game listener
 * to resume and closes the window only if that works. Payment and statistics depend on its result,
 * so a failed attempt costs and records nothing.
 */
#include "match/end/GameLoseReliveWindow.h"

#include "data/DataMgr.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/GameScene.h"
#include "framework/util/GameUtil.h"
#include "match/GameHelper.h"
#include "match/LevelBriefing.h"
#include "match/MatchInfo.h"
#include "match/end/GameLoseWindow.h"
#include "match/listeners/GameListener.h"
#include "menus/OpenWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "services/analytics/StatisticsHelper.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/text/UITextTools.h"
#include "widgets/Label.h"

namespace Game {
namespace {

constexpr int kWordNoVideo = 20;

} // namespace

UI_WINDOW(GameLoseReliveWindow, "UI/Prefabs/Panel_GameLoseRelive");

void GameLoseReliveWindow::ShowInfo() {
    const LevelSetInfoDetail* settings =
        DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(Info().LevelId);
    // Without settings the reward and price labels keep what they had; the window itself stays
    // usable. SettingsOfLevel would throw here instead.
    if (settings == nullptr) {
        Log::Error("GameLoseWindow : ShowInfo() : levelDetail = null! levelId = {0}", Info().LevelId);
        return;
    }
    // The kind of limit decides what is granted: a time-limited level shows PlayerRtime as a time,
    // any other shows PlayerRnum as a count, so 3 reads "+3".
    const bool timed = IsTimeLimited(*settings);
    const std::string reward =
        timed ? GameUtil::TimeSecondsToString(Player().PlayerRtime()) : std::to_string(Player().PlayerRnum());
    LevelBriefing::ShowLimit(Require<Sprite>("bg/icon_relive_reward"),
                             Require<Label>("bg/label_relive_reward_pre"), timed, "");
    Require<Label>("bg/label_relive_reward")
        ->SetText("+" + UITextTools::AddColorSymbol(reward, UITextTools::kGreen));
    Require<Label>("bg/btn_cost_coin/Label")->SetText(std::to_string(Player().PlayerRelive()));
}

void GameLoseReliveWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& button = clicked->Name();
    if (button == "btn_close") {
        GoBack();
        SoundHelper::CloseWindow();
    } else if (button == "btn_watch") {
        ReliveByVideo();
        SoundHelper::NormalButton();
    } else if (button == "btn_cost_coin") {
        ReliveForCoins();
        SoundHelper::NormalButton();
    } else if (button == "btn_add_coin") {
        OpenWindow<BuyCoinWindow>();
    }
}

void GameLoseReliveWindow::GoBack() {
    // Declining settles the attempt, so the lost level is reported here as well; the accepting
    // paths send no level finish, since play goes on.
    StatisticsHelper::SendReliveType(Info().LevelId, StatisticsHelper::kReliveDeclined);
    StatisticsHelper::SendLevelFinish(Info().LevelId, false);
    UIManager::Instance()->ShowWindow<GameLoseWindow>(HandOn());
    Hide(false);
}

void GameLoseReliveWindow::ReliveByVideo() {
    // With no video to watch, the notice appears and the offer stays open for the other choices.
    if (!GameHelper::CanWatchAdvertisementVideo(false)) {
        MessageBox::ShowNotice(FormatText(LocalizationManager::GetWordMsgByID(kWordNoVideo), {"\n"}));
        return;
    }
    // The answer comes later, so the callback is tied to this window's life and checks its state
    // again. Relive stands last in the condition because it acts: it must not run unless the video
    // was watched and the window is still open.
    GameHelper::WatchAdvertisementVideo(WhileAlive(this, [this](bool watched) {
        // The offer may have been answered in another way while the host was busy.
        if (watched && IsShown() && !IsLock() && Relive()) {
            StatisticsHelper::SendReliveType(Info().LevelId, StatisticsHelper::kReliveByVideo);
        }
    }));
}

// PlayerHealth is the balance that pays here. A balance equal to the price is enough; a smaller
// one leads to the coin shop and leaves the offer open.
void GameLoseReliveWindow::ReliveForCoins() {
    const int price = Player().PlayerRelive();
    if (Player().PlayerHealth() < price) {
        UIManager::Instance()->ShowWindow<BuyCoinWindow>();
    } else if (Relive()) {
        // Charged only after Relive has succeeded: a balance of 50 and a price of 30 leave 20.
        Player().SetPlayerHealth(Player().PlayerHealth() - price);
        StatisticsHelper::SendRelive(Info().LevelId);
        StatisticsHelper::SendReliveType(Info().LevelId, StatisticsHelper::kReliveByCoins);
        StatisticsHelper::SendUseCoin(price, StatisticsHelper::kCoinsForRelive);
    }
}

// On failure the window stays up, so the player can try again or decline.
bool GameLoseReliveWindow::Relive() {
    if (!GameScene::CurrentListener()->Relive()) {
        MessageTips::Show("relive failed!");
        return false;
    }
    Hide();
    return true;
}

} // namespace Game
