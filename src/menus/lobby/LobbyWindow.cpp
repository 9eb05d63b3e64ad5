/*
 * Runs the main menu: the player's name and portrait, the coin counter, and the ways into arcade
 * and versus play, the shop and the settings. OnInit finds the widgets and subscribes to window,
 * player and language events, which keep the menu current afterwards. SetPropsShowOrHide is the
 * shared fade: leaving for the arcade runs it with the logo, while a match set-up window that
 * opens or goes runs it without.
 */
#include "menus/lobby/LobbyWindow.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "engine/core/World.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/messages/MessageCenter.h"
#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "match/versus/GameMatchNetWindow.h"
#include "match/versus/GameMatchWindow.h"
#include "menus/OpenWindow.h"
#include "menus/currency/CoinBar.h"
#include "menus/currency/FreeCoinButton.h"
#include "menus/levels/LevelListProp.h"
#include "menus/levels/LevelListWindow.h"
#include "menus/lobby/PortraitSelection.h"
#include "menus/settings/SettingWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "ui/core/controls/UIHelper.h"
#include "ui/core/dialogs/MessageBox.h"
#include "widgets/input/EventListener.h"

namespace Game {
namespace {

constexpr int kWordCancel = 26;
constexpr int kWordQuitQuestion = 54;
constexpr int kWordQuit = 62;

// The fades here share one id, so that a new one can find and kill the one before.
constexpr const char* kFadeId = "options_on_match_show";
constexpr float kFadeSeconds = 0.6F;
constexpr float kLevelListDelay = 0.1F;

bool IsMatchSetUp(const Ref<BaseWindow>& window) {
    return static_cast<bool>(window.As<MatchSetUpWindow>());
}

} // namespace

UI_WINDOW(LobbyWindow, "UI/Prefabs/Panel_Lobby");

void LobbyWindow::PlayerStatusInfo::Init() {
    m_SP_Portrait = Require<Sprite>("bg_portrait/portrait");
    m_LB_Name = Require<Label>("bg_name/label_name");
    EventListener::Get(Require("bg_portrait"))->onClick.Set(this, [this](const auto&) {
        onClickPortrait(*this);
    });
}

// The coin counter and the free coin button switch at once; the options, the settings button and,
// if it takes part, the logo fade for 0.6 s. onComplete may be empty.
void LobbyWindow::SetPropsShowOrHide(bool show, bool includeLogo, Action onComplete) {
    m_CoinBar->sceneObject()->SetActive(show);
    m_FreeCoinButton->sceneObject()->SetActive(show);
    tween::Kill(kFadeId);

    // A fade that leaves the logo out and cuts short one that took it would strand the logo at the alpha it
    // had, as when a match set-up window comes up with the lobby: the logo goes on to where it was going.
    if (includeLogo) {
        m_LogoShows = show;
    }
    std::vector<std::pair<Ref<Widget>, bool>> props{{m_OptionsRoot, show}, {m_Setting, show}};
    if (m_LogoShows) {
        props.emplace_back(m_Logo, *m_LogoShows);
    }
    const Tween fade = tween::Sequence(this).SetId(kFadeId);
    for (const auto& [prop, shows] : props) {
        // Widgets fading in must be on from the start; those fading out stay on until the end,
        // when the completion switches them off.
        if (shows) {
            prop->sceneObject()->SetActive(true);
        }
        fade.Insert(0, tween::Alpha(prop, shows ? 1 : 0, kFadeSeconds));
    }
    fade.OnComplete(this, [this, props, onComplete = std::move(onComplete)] {
        // Cleared before onComplete runs, so that a fade started from there can set it anew.
        m_LogoShows.reset();
        for (const auto& [prop, shows] : props) {
            prop->sceneObject()->SetActive(shows);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void LobbyWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Normal;
}

void LobbyWindow::OnInit() {
    m_CoinBar = Require<CoinBar>("Anchor_TopRight/CoinBar");
    m_FreeCoinButton = Require<FreeCoinButton>("Anchor_BottomRight/btn_freecoins");
    m_PlayerStatus = Require("Anchor_TopLeft/panel_player/player_info")->AddComponent<PlayerStatusInfo>();
    m_PlayerStatus->Init();
    m_PlayerStatus->onClickPortrait = {this, &LobbyWindow::OnClickPortrait};
    m_PortraitSelection =
        Require("Anchor_TopLeft/panel_player/portrait_selection")->AddComponent<PortraitSelection>();
    m_Setting = Require<Widget>("Anchor_BottomLeft/btn_setting");
    m_Logo = Require<Widget>("logo");
    m_OptionsRoot = Require<Widget>("ScrollBg/Scroll View/Options");
    UIHelper::AddDragScrollViewIfNeed(m_OptionsRoot->sceneObject(), true);

    const auto manager = UIManager::Instance();
    manager->onWindowShow.Add(this, &LobbyWindow::OnWindowShow);
    // A set-up window may be hidden or destroyed, and both bring the menu back; if both events
    // come, the second fade has the same goal.
    manager->onWindowHide.Add(this, &LobbyWindow::OnWindowGone);
    manager->onWindowDestroy.Add(this, &LobbyWindow::OnWindowGone);
    Player().PlayerInfoChange.Add(this, &LobbyWindow::OnPlayerInfoChange);

    // The player's name is a word, and the language is changed right over the lobby.
    MessageCenter::Instance()->AddListener(
        MessageType::OnLanguageChanged,
        {Owner(this), [this](const MessageEvent&) { RefreshPlayerStatus(); }});
}

void LobbyWindow::OnBeforeShow(const ShowData& /*showData*/) {
    m_FreeCoinButton->CheckState();
    m_CoinBar->Refresh();
    RefreshPlayerStatus();
}

void LobbyWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& name = clicked->Name();
    if (name == "btn_setting") {
        OpenWindow<SettingWindow>();
    } else if (name == "btn_add_coin") {
        OpenWindow<BuyCoinWindow>();
    } else if (name == "btn_Arcade") {
        EnterArcade();
    } else if (name == "btn_Online_1on1") {
        OpenWindow<GameMatchNetWindow>();
    } else if (name == "btn_Practice_with_AI") {
        EnterLocalVersus(GameMode::PlayWithAI);
    } else if (name == "btn_Offline_Practice") {
        EnterLocalVersus(GameMode::PlayWithPlayer);
    }
}

void LobbyWindow::OnAndroidBackDown() {
    MessageBox::Show({.content = LocalizationManager::GetWordMsgByID(kWordQuitQuestion),
                      .okText = LocalizationManager::GetWordMsgByID(kWordQuit),
                      .cancelText = LocalizationManager::GetWordMsgByID(kWordCancel),
                      .onOkClick = World::RequestQuit,
                      .onCancelClick = [] {}});
}

void LobbyWindow::EnterArcade() {
    // The lobby comes back while the list is still sliding away, and a list that is asked for then would
    // never come.
    UIManager& windows = *UIManager::Instance();
    const auto prop = windows.GetWindow<LevelListProp>(false, false);
    const auto list = windows.GetWindow<LevelListWindow>(false, false);
    if ((prop && prop->IsLock()) || (list && list->IsLock())) {
        return;
    }
    SoundHelper::OpenWindow();
    // A player who has not passed the first level goes straight into it and does not see the list.
    if (Player().PlayerPassLvMax() < kFirstLevelId) {
        GameHelper::EnterLevel(DataInfoManager::Instance()->GetLevelData(kFirstLevelId, true).value());
        return;
    }
    // The lobby hides only when its 0.6 s fade is over, while the frame and the list are asked for
    // after 0.1 s, so the two changes overlap.
    SetPropsShowOrHide(false, true, [this] { Hide(); });
    DelayDoAction(kLevelListDelay, true, [] {
        UIManager::Instance()->ShowWindow<LevelListProp>();
        UIManager::Instance()->ShowWindow<LevelListWindow>(
            UIWindowContextData().With("CheckContinueLevel", true));
    });
}

void LobbyWindow::EnterLocalVersus(GameMode mode) {
    // While the flag is set, a versus choice leads to the guide instead. The flag is cleared
    // before the start, so the next choice opens the set-up window, and the chosen mode is kept in
    // PvPGuideMode because the game itself starts as PlayForGuid.
    if (!GlobalData::ShouldPlayGuideWhenPvP()) {
        OpenWindow<GameMatchWindow>(UIWindowContextData().With("mode", mode));
        return;
    }
    GlobalData::SetShouldPlayGuideWhenPvP(false);
    GlobalData::Get().PvPGuideMode = mode;
    GameHelper::StartGameWithGameMode(GameMode::PlayForGuid);
}

void LobbyWindow::RefreshPlayerStatus() {
    m_PlayerStatus->SetHead(PlayerPropertyHelper::PlayerPortraitSpriteName());
    m_PlayerStatus->SetName(PlayerPropertyHelper::PlayerName());
}

void LobbyWindow::OnClickPortrait(PlayerStatusInfo& /*status*/) {
    if (m_PortraitSelection->IsShow()) {
        m_PortraitSelection->Hide();
    } else {
        m_PortraitSelection->Show();
    }
}

void LobbyWindow::OnPlayerInfoChange(int updateMsgId, const std::any& newValue) {
    // Updates of other kinds are ignored. For a new portrait the value must hold a std::string, or
    // any_cast throws; the sprite name comes from that value, not from a fresh read of the player.
    if (updateMsgId == UpdateMsg::UPDATE_MSG_PLAYERHEAD) {
        m_PlayerStatus->SetHead(
            PlayerPropertyHelper::PortraitID_To_SpriteName(std::any_cast<std::string>(newValue)));
    }
}

void LobbyWindow::OnWindowShow(const Ref<BaseWindow>& window) {
    if (IsMatchSetUp(window)) {
        // The logo is left out, so it stays as it is or finishes a fade already begun.
        SetPropsShowOrHide(false, false);
    }
}

void LobbyWindow::OnWindowGone(const Ref<BaseWindow>& window) {
    if (IsMatchSetUp(window)) {
        SetPropsShowOrHide(true, false);
    }
}

} // namespace Game
