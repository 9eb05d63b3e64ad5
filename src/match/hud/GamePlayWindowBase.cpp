/*
 * Runs the controls that the match displays have in common and prepares ball lists for them.
 * Public calls filter or examine the lists and pass the results to hooks that the derived windows
 * implement. The aim line lives in a window of its own, fetched in OnInitEnd, and predictions are
 * forwarded to it. Taking back a shot goes from the button through a confirmation to
 * GoBackToLastTurn, which asks the current listener to restore the table before any coins are
 * taken.
 */
#include "match/hud/GamePlayWindowBase.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/messages/MessageCenter.h"
#include "framework/scenes/GameScene.h"
#include "framework/sound/SoundHelper.h"
#include "match/controls/BallHitPoint.h"
#include "match/controls/ShotControl.h"
#include "match/hud/BallAimLineWindow.h"
#include "match/listeners/GameListener.h"
#include "match/pause/Confirmations.h"
#include "menus/shop/BuyCoinWindow.h"
#include "services/analytics/StatisticsHelper.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/windows/UIManager.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int kWordShotTakenBack = 10;

} // namespace

void GamePlayWindowBase::SetBallAimLineActive(bool isShow) {
    m_BallAimLine->sceneObject()->SetActive(isShow);
}

void GamePlayWindowBase::SetBallAimLineData(const IBallAimData& data) {
    m_BallAimLine->SetLine(data);
}

// The list is taken by value, so the caller's own list stays as it was.
void GamePlayWindowBase::UpdateTargetBall(std::vector<int> ballIds, int playerIndex) {
    std::erase(ballIds, kCueBallId);
    if (GlobalData::Get().playMode == GameMode::PlayAlone) {
        // Stripes do not count when playing alone, and they go before the size is checked. The
        // black therefore appears once the solids are potted, even with stripes still on the
        // table.
        std::erase_if(ballIds, IsStripe);
    }
    // The black is a target just when it is the last ball in the list: the black with 3 and 1
    // becomes 1, 3, while the black alone stays.
    if (ballIds.size() > 1) {
        std::erase(ballIds, kBlackBallId);
    }
    std::ranges::sort(ballIds);
    OnUpdateTargetBall(ballIds, playerIndex);
}

void GamePlayWindowBase::BallIsInHole(int ballId, const std::vector<int>& remainBallIds, int playerIndex) {
    OnBallInHole(ballId, remainBallIds, std::ranges::any_of(remainBallIds, IsSolid),
                 std::ranges::count(remainBallIds, kBlackBallId) > 0, playerIndex);
}

bool GamePlayWindowBase::GoBackToLastTurn() {
    const int price = Player().PlayerGfu();
    // A balance equal to the price is enough: 50 coins pay for a price of 50 and leave 0.
    if (Player().PlayerHealth() < price) {
        UIManager::Instance()->ShowWindow<BuyCoinWindow>();
        return false;
    }
    if (!GameScene::CurrentListener()->GoBakLastCueState()) {
        MessageTips::Show("go back failed!");
        return false;
    }
    // The charge comes after the table has been restored, so a failed attempt costs nothing.
    Player().SetPlayerHealth(Player().PlayerHealth() - price);
    StatisticsHelper::SendUseCoin(price, StatisticsHelper::kCoinsForTakeBack);
    return true;
}

void GamePlayWindowBase::OnInit() {
    m_BallHitPoint = Require("panel_BallHitPoint")->AddComponent<BallHitPoint>();
    m_BallHitPoint->Hide();
    m_Btn_BackToLastRount = Require("Anchor_TopLeft/btn_back_to_LastRount");
    m_Btn_BackToLastRount->SetActive(false);

    for (const char* path : {"Anchor_Right/bg_ball_arm", "Anchor_Left/ruler"}) {
        const Ref<ShotControl> control = Require<ShotControl>(path);
        // GameListener sends these two messages when the table allows or forbids moving the cue,
        // so both shot controls follow without the listener having to know this window.
        MessageCenter::Instance()->AddListener(
            MessageType::EnableMoveCue, {control, [control](const MessageEvent&) { control->Enable(); }});
        MessageCenter::Instance()->AddListener(
            MessageType::DisableMoveCue, {control, [control](const MessageEvent&) { control->Disable(); }});
    }
}

void GamePlayWindowBase::OnInitEnd() {
    m_BallAimLine = UIManager::Instance()->GetWindow<BallAimLineWindow>(true);
}

void GamePlayWindowBase::OnUpdate() {
    // While there is no listener the button keeps its last state.
    if (const Ref<GameListener> listener = GameScene::CurrentListener()) {
        m_Btn_BackToLastRount->SetActive(listener->CanGoBackLastCueState());
    }
}

void GamePlayWindowBase::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_BallHitPoint") {
        SoundHelper::NormalButton();
        m_BallHitPoint->Show();
    } else if (clicked == m_Btn_BackToLastRount && GameScene::CurrentListener()->CanGoBackLastCueState()) {
        AskToGoBack();
        SoundHelper::OpenWindow();
    } else if (clicked->Name() == "btn_menu") {
        SoundHelper::OpenWindow();
        ShowMenu();
    }
}

void GamePlayWindowBase::AskToGoBack() {
    const auto close = [] { UIManager::Instance()->HideWindow<GoBackToLastRoundWindow>(); };
    // The question is closed just when the shot was taken back. If coins are short or the restore
    // fails, this callback leaves it open. The lambda copies `close`, because it runs after this
    // method has returned and its locals are gone.
    const auto confirm = [this, close] {
        if (GoBackToLastTurn()) {
            close();
            MessageTips::Show(LocalizationManager::GetWordMsgByID(kWordShotTakenBack));
        }
    };
    UIManager::Instance()->ShowWindow<GoBackToLastRoundWindow>(UIWindowContextData()
                                                                   .With("coin", Player().PlayerGfu())
                                                                   .WithAction("ok", confirm)
                                                                   .WithAction("no", close));
}

} // namespace Game
