/*
 * Runs the player's way into an online-style match, from the entry check to the start of the game.
 * StartMatch leads to a timed search, and a rematch goes straight from OnBeforeShow to
 * FinishMatch, where both ways meet. FinishMatch takes the stake, then schedules the coin
 * animation and the start of the game. Show decides which controls are visible in each state, and
 * StopSearch ends the timer, the dots and the sound together, whichever way the search ends.
 */
#include "match/versus/GameMatchNetWindow.h"

#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "engine/core/Random.h"
#include "framework/components/PathMark.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/sound/SoundManager.h"
#include "match/GameHelper.h"
#include "menus/OpenWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "services/network/NetworkHelper.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/text/UITextTools.h"
#include "widgets/Label.h"

namespace Game {
namespace {

using PlayerPropertyHelper::PvPMatchCoin;

constexpr int kWordNoConnection = 99;
constexpr float kMaskAlpha = 0.8F;
constexpr std::string_view kRematchData = "player2";

constexpr float kShortestSearch = 3;
constexpr float kLongestSearch = 10;
constexpr std::array ELLIPSIS{"", ".", "..", "..."};
constexpr float kEllipsisSeconds = 2.5F;

constexpr float kWaitAfterSearch = 0.5F;
constexpr float kWaitForRematch = 1.5F;
constexpr float kPotToGameSeconds = 2;

constexpr int kCoinPairs = 10;
constexpr float kCoinSpacing = 0.07F;
constexpr float kCoinFlightSeconds = 0.7F;
constexpr float kCountStartsAt = 0.65F;
constexpr float kCountSeconds = 0.5F;

bool IsRematch(const ShowData& showData) {
    return showData && showData->name == kRematchData;
}

} // namespace

UI_WINDOW(GameMatchNetWindow, "UI/Prefabs/Panel_GameMatchNet");

// OnBeforeShow reads these four items by the same keys and has no fallback for them, so a change
// here needs the same change there.
UIWindowContextData GameMatchNetWindow::RematchWith(const Opponent& opponent) {
    return UIWindowContextData(std::string(kRematchData))
        .With("player2Name", opponent.look.name)
        .With("player2Head", opponent.look.portrait)
        .With("player2Coin", opponent.coin)
        .With("aiType", opponent.aiType);
}

bool GameMatchNetWindow::CheckEntry(bool (*isOnline)()) {
    // The player's coins are kept as PlayerHealth, so this compares the balance with the stake.
    if (Player().PlayerHealth() < PvPMatchCoin) {
        OpenWindow<BuyCoinWindow>();
        return false;
    }
    if (!isOnline()) {
        SoundHelper::OpenWindow();
        MessageBox::ShowNotice(LocalizationManager::GetWordMsgByID(kWordNoConnection));
        return false;
    }
    SoundHelper::OkButton();
    return true;
}

void GameMatchNetWindow::OnInitProperty(UIWindowProperty& property) {
    property = {UIWindowType::Popup, UIWindowBgMaskMode::Black, kMaskAlpha};
}

void GameMatchNetWindow::OnInit() {
    m_LeftRole = Require("role_1")->AddComponent<VersusRole>();
    m_RightRole = Require("role_2")->AddComponent<MatchRoleInfo>();
}

void GameMatchNetWindow::OnBeforeShow(const ShowData& showData) {
    MatchSetUpWindow::OnBeforeShow(showData);
    // Everything goes back to the idle look first, so nothing of an earlier opponent remains. A
    // rematch then moves on to Found within the same call.
    Show(State::Idle);
    ShowCoins(PvPMatchCoin, 0);
    m_LeftRole->SetInfo(RoleLook::OfPlayer());
    m_RightRole->ResetData();
    if (IsRematch(showData)) {
        const RoleLook look{showData->Get<std::string>("player2Name").value(),
                            showData->Get<std::string>("player2Head").value()};
        FinishMatch(
            {look, showData->Get<int>("player2Coin").value(), showData->Get<AIType>("aiType").value()},
            kWaitForRematch);
    }
}

void GameMatchNetWindow::OnBeforeHide() {
    MatchSetUpWindow::OnBeforeHide();
    Require("lb_matching")->SetActive(false);
    StopSearch();
}

bool GameMatchNetWindow::FadesMaskIn(const ShowData& showData) const {
    // A rematch follows the result window, so its mask does not fade in again.
    return !IsRematch(showData);
}

void GameMatchNetWindow::Show(State state) {
    Require("props/btn_match")->SetActive(state == State::Idle);
    Require("props/btn_rule")->SetActive(state == State::Idle);
    Require("lb_matching")->SetActive(state == State::Searching);
    Require("props/prize")->SetActive(state == State::Found);
    // Once an opponent is found the stake is gone and the game is already scheduled, so the way
    // back is closed.
    ShowBackButton(state != State::Found);
}

void GameMatchNetWindow::StartMatch() {
    if (CheckEntry(&NetworkHelper::CheckNet)) {
        StartMatchTween();
    }
}

void GameMatchNetWindow::StartMatchTween() {
    // A search still running would otherwise find a second opponent and take a second stake.
    StopSearch();
    Show(State::Searching);
    m_RightRole->PlayScroll();

    m_SoundPlayer = SoundManager::Instance()->CreateSoundPlayer();
    // Without a sound player the search simply goes on in silence.
    if (m_SoundPlayer) {
        m_SoundPlayer->SetIs2D(true);
        m_SoundPlayer->SetLoop(true);
        m_SoundPlayer->Play(SoundDefine::Matching);
    }

    const auto showDots = [label = Require<Label>("lb_matching/label_ellipsis")](float t) {
        // The loop has four steps of 0.625 seconds. At t = 0.6 the product is 2.4, which picks two
        // dots; at t = 1 it is 4, and the limit holds it to the last entry, 3.
        const std::size_t step = std::min(static_cast<std::size_t>(t * ELLIPSIS.size()), ELLIPSIS.size() - 1);
        label->SetText(UITextTools::AddStyleSymbol(ELLIPSIS[step], UITextTools::TextStyle::b));
    };
    m_EllipsisTween =
        tween::Progress(this, kEllipsisSeconds, showDots).SetEase(Ease::Linear).SetLoops(kForever);

    // The handle is kept so that StopSearch can call the search off before the opponent is made
    // up.
    m_Search = DelayDoAction(Random::Range(kShortestSearch, kLongestSearch), true, [this] {
        const RoleLook stranger{PlayerPropertyHelper::GetRandomPlayerName(),
                                PlayerPropertyHelper::GetRandomPortraitSpriteName()};
        FinishMatch({stranger, PvPMatchCoin, GameHelper::ChooseMatchAI()}, kWaitAfterSearch);
    });
}

void GameMatchNetWindow::StopSearch() {
    // At once, or the opponent could still be found, and the stake taken, while the window leaves.
    m_Search.Stop();
    m_EllipsisTween.Kill();
    if (m_SoundPlayer) {
        m_SoundPlayer->Release();
    }
}

void GameMatchNetWindow::FinishMatch(const Opponent& opponent, float waitTime) {
    StopSearch();
    SoundManager::Instance()->PlaySound2D(SoundDefine::MatchSuccess);
    Show(State::Found);
    m_RightRole->StopScroll(opponent.look, opponent.coin);
    // The stake leaves the record here, before any coin moves on the screen. The result window
    // later adds the winnings to this reduced balance.
    Player().SetPlayerHealth(Player().PlayerHealth() - PvPMatchCoin);

    // After a search the coins set off at 0.5 seconds and the game starts at 2.5; in a rematch
    // this is 1.5 and 3.5.
    DelayDoAction(waitTime, [this, stake = opponent.coin] { PlayMatchSuccessTween(PvPMatchCoin, stake); });
    DelayDoAction(waitTime + kPotToGameSeconds, [opponent] { StartGame(opponent); });
}

// Moves both stakes into the prize in numbers while the coins fly. With stakes of 50 each, halfway
// shows 25 and 25 beside a prize of 50, and the end shows 0, 0 and 100. Fractions are cut off, so
// the three numbers can add up to slightly less on the way, but not at the end.
void GameMatchNetWindow::PlayMatchSuccessTween(int player1Coin, int player2Coin) {
    StartRoutine(PlayCoinTween());
    const auto count = [this, player1Coin, player2Coin](float t) {
        const auto share = [](int coins, float part) {
            return static_cast<int>(static_cast<float>(coins) * part);
        };
        ShowCoins(share(player1Coin, 1 - t), share(player1Coin + player2Coin, t));
        m_RightRole->SetCoinCount(share(player2Coin, 1 - t));
    };
    // The count starts just before the first coin lands at 0.7 seconds, and ends at 1.15.
    tween::Progress(this, kCountSeconds, count).SetDelay(kCountStartsAt);
}

// The tenth pair sets off after about 0.63 seconds and lands at about 1.33, well within the two
// seconds before the game starts.
Routine GameMatchNetWindow::PlayCoinTween() {
    SoundManager::Instance()->PlaySound2D(SoundDefine::Gold);
    for (int pair = 0; pair < kCoinPairs; ++pair) {
        CreateCoinTween("path_coin_left");
        CreateCoinTween("path_coin_right");
        co_await Seconds(kCoinSpacing);
    }
}

void GameMatchNetWindow::CreateCoinTween(std::string_view pathName) {
    const Ref<PathMark> mark = Require("props/path_tween")->Require<PathMark>(pathName);
    const std::vector<Vec3> path = mark->GetPath();
    // The coin is placed under the mark because the path is followed in local coordinates.
    const Ref<SceneObject> coin = Instantiate(Require("eff/PF_coin"), mark->transform());
    coin->SetActive(true);
    // The path must have at least one point, or at() throws.
    coin->SetLocalPosition(path.at(0));
    tween::LocalPath(coin, path, kCoinFlightSeconds, tween::PathShape::Smooth).OnComplete(coin, [coin] {
        Destroy(coin);
    });
}

void GameMatchNetWindow::ShowCoins(int player1Coin, int prize) {
    Require<Label>("props/bg_coin1/label_coin")->SetText(std::to_string(player1Coin));
    Require<Label>("props/prize/bg_coin/label_coin")->SetText(std::to_string(prize));
}

void GameMatchNetWindow::StartGame(const Opponent& opponent) {
    // The whole record is replaced, so fields not named here, such as isNetConnectFailed, fall
    // back to their defaults and nothing carries over from the last match. It has to be filled
    // before the game starts.
    GamePlayData::Get() = {.matchedAIType = opponent.aiType,
                           .player1_Coin = PvPMatchCoin,
                           .player2_Coin = opponent.coin,
                           .player2_Name = opponent.look.name,
                           .player2_PortraitSpriteName = opponent.look.portrait};
    GameHelper::StartGameWithGameMode(GameMode::PlayWithNetPlayer);
}

} // namespace Game
