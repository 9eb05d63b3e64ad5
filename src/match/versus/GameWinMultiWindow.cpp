/*
 * Shows the result of a match between two sides, pays out an online one and handles leaving or
 * playing again. ShowResult fills in the roles, settles the coins and then starts a timed show,
 * with the buttons coming last. Online, a rematch needs both roles to be Ready: the player's comes
 * from the button, the opponent's from a message that AIOperation sends, and a countdown limits
 * the wait. Offline, the button starts the next game directly, or after an advertisement. IsOnline
 * makes this choice throughout.
 */
#include "match/versus/GameWinMultiWindow.h"

#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "framework/messages/MessageCenter.h"
#include "framework/sound/SoundManager.h"
#include "match/GameHelper.h"
#include "match/versus/GameMatchNetWindow.h"
#include "menus/OpenWindow.h"
#include "menus/currency/CoinBar.h"
#include "menus/shop/BuyCoinWindow.h"
#include "services/network/NetworkHelper.h"
#include "ui/core/controls/UIHelper.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/effects/UIGrayScale.h"
#include "widgets/Button.h"

namespace Game {
namespace {

using RoleState = ResultRole::RoleState;

constexpr float kMaskAlpha = 0.8F;

// The course of the show, in seconds.
constexpr float kMaskFadeSeconds = 0.45F;
// Times count from ShowResult. The content is fully visible at 1 second, just as the badges start,
// while the payout begins at 0.8 during the fade.
constexpr float kContentAt = 0.4F;
constexpr float kContentFadeSeconds = 0.6F;
constexpr float kPayoutAt = 0.8F;
constexpr float kBadgeAt = 1;
constexpr float kButtonsAt = 3;
constexpr float kExitSeconds = 0.4F;

constexpr int kFlyingCoins = 10;
constexpr float kCoinSpacing = 0.1F;
constexpr float kCoinFlightSeconds = 0.35F;
constexpr float kCountSeconds = 0.5F;
constexpr float kBalanceCountDelay = 0.3F;

constexpr int kRematchSeconds = 15;
constexpr float kBothReadyPause = 1;

bool IsOnline() {
    return GlobalData::Get().playMode == GameMode::PlayWithNetPlayer;
}

void PlayAgain() {
    GameHelper::StartGameWithGameMode(GlobalData::Get().playMode);
}

// Rounding down applies in both directions: a quarter of the way from 10 to 0 shows 7, and from 0
// to 10 shows 2. At the end the number is exactly `to`.
Tween Count(const Owner& owner, int from, int to, const std::function<void(int)>& show) {
    return tween::Progress(owner, kCountSeconds, [=](float t) {
        show(from + static_cast<int>(std::floor(static_cast<float>(to - from) * t)));
    });
}

} // namespace

UI_WINDOW(GameWinMultiWindow, "UI/Prefabs/Panel_GameWinMulti");

// The parts are in place at once, since the fades of CreateShowTween serve as the entrance.
void GameWinMultiWindow::EnterAnimation(const ShowData& /*showData*/, Action onComplete) {
    PutParts(*m_Holder, Place::OnScreen);
    onComplete();
}

void GameWinMultiWindow::ExitAnimation(Action onComplete) {
    SlideParts(*m_Holder, Place::OffScreen, NewWindowSequence().OnComplete(this, std::move(onComplete)), 0,
               kExitSeconds);
}

void GameWinMultiWindow::OnDeactivated() {
    VersusWindow::OnDeactivated();
    // The opponent must not answer for a window that is no longer active.
    m_AI.Dispose();
}

void GameWinMultiWindow::OnInitProperty(UIWindowProperty& property) {
    property = {UIWindowType::Popup2, UIWindowBgMaskMode::Black, kMaskAlpha};
}

void GameWinMultiWindow::OnInit() {
    m_Holder = Require("holder");
    m_CoinBar = m_Holder->Require<CoinBar>("Anchor_TopRight/CoinBar");
    m_PrizeRoot = m_Holder->Require("Anchor_TopCenter/coin_prize");
    m_LeftRole = m_Holder->Require("role_1")->AddComponent<ResultRole>();
    m_RightRole = m_Holder->Require("role_2")->AddComponent<ResultRole>();
    m_LeaveBtnRoot = m_Holder->Require("props/btn_leave");
    m_RematchBtnRoot = m_Holder->Require("props/btn_rematch");

    MessageCenter& messages = *MessageCenter::Instance();
    messages.AddListener(MessageType::OnBackFromInterstitialAD,
                         {this, &GameWinMultiWindow::OnBackFromInterstitialADMsg});
    if (IsOnline()) {
        messages.AddListener(MessageType::OnOpponentPlayerReady,
                             {this, &GameWinMultiWindow::OnOpponentPlayerReadyMsg});
        m_AI.Init();
    }
}

void GameWinMultiWindow::OnBeforeShow(const ShowData& /*showData*/) {
    m_CoinBar->Refresh();
    // A start still waiting for an advertisement from an earlier showing must not fire now.
    m_ShouldStartGame = false;
    // The last shot's tip would hang over the result.
    MessageTips::Hide();
}

void GameWinMultiWindow::OnShow(const ShowData& showData) {
    // Only show data brings a result, so showing the window without it neither rebuilds the roles
    // nor pays the coins again.
    if (showData) {
        ShowResult(showData->Get<LevelEndInfo>("info").value());
    }
}

void GameWinMultiWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_add_coin") {
        OpenWindow<BuyCoinWindow>();
    } else if (clicked == m_LeaveBtnRoot) {
        SoundHelper::NormalButton();
        DoLeave();
    } else if (clicked == m_RematchBtnRoot) {
        Rematch();
    }
}

void GameWinMultiWindow::OnAndroidBackDown() {
    if (!IsLock()) {
        DoLeave();
    }
}

void GameWinMultiWindow::ShowResult(const LevelEndInfo& info) {
    // Both buttons stay hidden until ShowButtons, so nobody can press them during the show.
    m_LeaveBtnRoot->SetActive(false);
    m_RematchBtnRoot->SetActive(false);
    m_RematchBtnRoot->Require("label_countdown")->SetActive(false);
    m_PrizeRoot->SetActive(IsOnline());
    m_PrizeRoot->Require<Label>("label_coin")->SetText(std::to_string(GamePlayData::Get().totalCoin()));

    m_LeftRole->SetInfo(RoleLook::OfPlayer());
    m_RightRole->SetInfo(RoleLook::OfOpponent(GlobalData::Get().playMode));
    // Whoever is not the local player counts as the right role. The flags must be set before the
    // states are prepared and the coins settled, as SettleCoins reads the left one.
    for (const auto& [id, player] : info.Players) {
        (player->IsLocalPlayer() ? m_LeftRole : m_RightRole)->isWin = player->IsWin();
    }
    m_LeftRole->BeforeShowState();
    m_RightRole->BeforeShowState();
    if (IsOnline()) {
        // This comes before the show is created, because the payout counts up from the balance
        // remembered here.
        SettleCoins();
    }

    m_ShowTween.Kill();
    m_ShowTween = CreateShowTween();
    DelayDoAction(kButtonsAt, true, [this] { ShowButtons(); });
}

// The stake was already taken when the opponent was found. With 400 coins left, a stake of 100 and
// a total of 200, a win makes 600, a failed connection without a win gives the stake back for 500,
// and a plain loss stays at 400.
void GameWinMultiWindow::SettleCoins() {
    // The record is paid at once; only the coin bar waits for the coins to fly in.
    const GamePlayData& match = GamePlayData::Get();
    m_PreviousCoin = Player().PlayerHealth();
    if (m_LeftRole->isWin) {
        // The bar has to be held before the balance changes, or it would jump to the new sum.
        // PlayCoinTween releases it after the count.
        m_CoinBar->refreshWhenPlayerInfoChanged = false;
        Player().SetPlayerHealth(m_PreviousCoin + match.totalCoin());
    } else if (match.isNetConnectFailed) {
        Player().SetPlayerHealth(m_PreviousCoin + match.player1_Coin);
    }
}

Tween GameWinMultiWindow::CreateShowTween() {
    const Ref<Widget> content = m_Holder->Require<Widget>();
    // Content and mask start out invisible, so neither flashes up before its fade begins.
    content->SetAlpha(0);
    BgMaskWidget()->SetAlpha(0);

    const Tween sequence = tween::Sequence(this).SetUnscaled();
    sequence.Insert(0, tween::Alpha(BgMaskWidget(), WindowProperty().bgMaskAlpha, kMaskFadeSeconds));
    sequence.Insert(kContentAt, tween::Alpha(content, 1, kContentFadeSeconds));
    if (IsOnline()) {
        sequence.InsertCallback(kPayoutAt, [this] { PlayCoinTween(GamePlayData::Get().totalCoin()); });
    }
    return sequence.InsertCallback(kBadgeAt, [this] {
        m_LeftRole->StartShowState();
        m_RightRole->StartShowState();
    });
}

void GameWinMultiWindow::PlayCoinTween(int prizeCoinCount) {
    SoundManager::Instance()->PlaySound2D(SoundDefine::Gold);
    StartRoutine(CoinTween());
    Count(this, prizeCoinCount, 0, [label = m_PrizeRoot->Require<Label>("label_coin")](int coins) {
        label->SetText(std::to_string(coins));
    });
    if (m_LeftRole->isWin) {
        // The record already holds the new balance, so the bar only catches up with it, from the
        // remembered sum.
        const Tween balance = Count(this, m_PreviousCoin, Player().PlayerHealth(),
                                    [this](int coins) { m_CoinBar->SetCoin(coins); });
        // The delay lets the count begin just before the first coin lands at 0.35 seconds.
        balance.SetDelay(kBalanceCountDelay).OnComplete(this, [this] {
            m_CoinBar->refreshWhenPlayerInfoChanged = true;
            m_CoinBar->Refresh();
        });
    }
}

// Sends ten coins to the coin bar if the player won, otherwise to the opponent's head. The last
// sets off after about 0.9 seconds and lands at about 1.25.
Routine GameWinMultiWindow::CoinTween() {
    const Ref<SceneObject> winner = m_LeftRole->isWin ? m_CoinBar->CoinIconObj() : m_RightRole->HeadObj();
    for (int count = 0; count < kFlyingCoins; ++count) {
        const Ref<SceneObject> coin = Instantiate(m_PrizeRoot->Require("PF_coin"), m_PrizeRoot);
        coin->SetActive(true);
        tween::Move(coin, winner->Position(), kCoinFlightSeconds);
        // The coin is removed by time, not by the end of its move, so both must use the same
        // duration.
        Destroy(coin, kCoinFlightSeconds);
        co_await Seconds(kCoinSpacing);
    }
}

void GameWinMultiWindow::ShowButtons() {
    m_LeaveBtnRoot->SetActive(true);
    m_RematchBtnRoot->SetActive(true);
    if (!IsOnline()) {
        return;
    }
    // The countdown is started before the opponent can leave, because OnOpponentLeave stops it
    // through this handle.
    m_RematchCountdownCoroutine = StartRoutine(ReMatchCountdown(kRematchSeconds));
    if (GamePlayData::Get().isNetConnectFailed) {
        // After a failed connection the opponent leaves at once instead of thinking it over.
        AIOperation::Leave();
        m_AI.Dispose();
    } else {
        m_AI.Start();
    }
}

void GameWinMultiWindow::DoLeave() {
    // The advertisement and the exit wait until the window is hidden.
    Hide(Action([] {
        GameHelper::ShowInterstitialAD();
        GameHelper::ExitLevel();
    }));
}

void GameWinMultiWindow::Rematch() {
    if (!IsOnline()) {
        SoundHelper::OkButton();
        // If an advertisement is shown, the game starts on the way back from it; otherwise it
        // starts as soon as the window is hidden.
        m_ShouldStartGame = GameHelper::ShowInterstitialAD();
        if (!m_ShouldStartGame) {
            Hide(Action(&PlayAgain));
        }
    } else if (GameMatchNetWindow::CheckEntry(&NetworkHelper::NetFlag)) {
        m_LeftRole->SetState(RoleState::Ready);
        // Locking the button keeps the player from accepting twice while the opponent is still
        // thinking.
        SetRematchButtonState(false);
        OnPlayerReady();
    }
}

void GameWinMultiWindow::OnBackFromInterstitialADMsg(const MessageEvent& /*message*/) {
    // The flag is cleared as it is read, so coming back from an advertisement starts a game only
    // once, and not at all after the one shown on leaving.
    if (std::exchange(m_ShouldStartGame, false)) {
        PlayAgain();
    }
}

// Counts from 15 down to 0 with a second for each number, so it ends after 16 seconds, later than
// the opponent's slowest answer at 10. It runs in real time.
Routine GameWinMultiWindow::ReMatchCountdown(int waitSeconds) {
    SetRematchButtonState(true);
    for (int left = waitSeconds; left >= 0; --left) {
        m_RematchBtnRoot->Require<Label>("label_countdown")->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    SetRematchButtonState(false);
    // Clearing the opponent's state means that a late press could no longer complete the pair.
    m_RightRole->SetState(RoleState::None);
    m_AI.Dispose();
}

void GameWinMultiWindow::SetRematchButtonState(bool state) {
    m_RematchBtnRoot->Require("label_countdown")->SetActive(state);
    UIHelper::SetButtonEnable(m_RematchBtnRoot->Require<widgets::Button>(), state);
    UIGrayScale::Get(m_RematchBtnRoot)->SetGrayScale(state ? 0 : 1);
}

void GameWinMultiWindow::OnOpponentPlayerReadyMsg(const MessageEvent& message) {
    // A message without the item counts as leaving.
    if (message.Get<bool>("isReady").value_or(false)) {
        m_RightRole->SetState(RoleState::Ready);
        OnPlayerReady();
    } else {
        m_RightRole->SetState(RoleState::Leave);
        OnOpponentLeave();
    }
}

// Called from both sides, in either order. If the opponent is ready at 5 seconds and the player at
// 8, the first call returns here and the second goes on.
void GameWinMultiWindow::OnPlayerReady() {
    if (m_LeftRole->state() != RoleState::Ready || m_RightRole->state() != RoleState::Ready) {
        return;
    }
    SoundHelper::OkButton();
    // Runs after this window is hidden and captures nothing from it. The look and the AI type come
    // from the finished match, which stays on record until the next game starts, so the player
    // meets the same opponent for a fresh stake.
    const Action meetAgain = [] {
        const GameMatchNetWindow::Opponent opponent{RoleLook::OfOpponent(GameMode::PlayWithNetPlayer),
                                                    PlayerPropertyHelper::PvPMatchCoin,
                                                    GamePlayData::Get().matchedAIType};
        UIManager::Instance()->ShowWindow<GameMatchNetWindow>(GameMatchNetWindow::RematchWith(opponent));
    };
    // It is dropped if the player leaves meanwhile.
    DelayDoAction(kBothReadyPause, true, true, [this, meetAgain] { Hide(meetAgain); });
}

void GameWinMultiWindow::OnOpponentLeave() {
    // Left running, the countdown would end by replacing the Leave state with None.
    m_RematchCountdownCoroutine.Stop();
    SetRematchButtonState(false);
    Log::Info("对手Leave");
}

} // namespace Game
