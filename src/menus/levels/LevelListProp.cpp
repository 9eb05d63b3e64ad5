/*
 * Slides the counters and corner buttons in and out over a black mask, and routes taps to the
 * shop, the settings or the lobby. OnInit gathers the widgets and slide marks that the later steps
 * use. Leaving goes through BackToLobby, which hides this frame and the level list together and
 * then brings the lobby up.
 */
#include "menus/levels/LevelListProp.h"

#include "menus/OpenWindow.h"
#include "menus/currency/CoinBar.h"
#include "menus/currency/EnergyBar.h"
#include "menus/currency/FreeCoinButton.h"
#include "menus/levels/LevelListWindow.h"
#include "menus/lobby/LobbyWindow.h"
#include "menus/settings/SettingWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "menus/shop/BuyEnergyWindow.h"
#include "ui/core/windows/TweenMarks.h"

namespace Game {
namespace {

constexpr float kMaskAlpha = 0.5F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSlideOutDelay = 0.25F;
constexpr float kLobbyDelay = 0.2F;

} // namespace

UI_WINDOW(LevelListProp, "UI/Prefabs/Panel_LevelListProp");

void LevelListProp::BackToLobby() {
    // The list can be absent, so its lock is read only after a null test.
    const auto list = UIManager::Instance()->GetWindow<LevelListWindow>(false, false);
    if (IsLock() || (list && list->IsLock())) {
        return;
    }
    SoundHelper::CloseWindow();
    Hide();
    UIManager::Instance()->HideWindow<LevelListWindow>();
    // The lobby is asked for 0.2 s after the hide, while this frame, whose exit lasts 0.75 s, is
    // still leaving.
    DelayDoAction(kLobbyDelay, true, [] { UIManager::Instance()->ShowWindow<LobbyWindow>(); });
}

void LevelListProp::EnterAnimation(const ShowData& /*showData*/, Action onComplete) {
    const Tween entrance = NewWindowSequence().OnComplete(this, std::move(onComplete));
    BgMaskWidget()->SetAlpha(0);
    entrance.Insert(0, tween::Alpha(BgMaskWidget(), kMaskAlpha, kSlideSeconds));
    for (const Ref<TweenPosMark>& slider : m_Sliders) {
        // The slider is put on its start mark first, or the move would begin wherever it was left
        // before.
        slider->transform()->SetPosition(slider->start->Position());
        entrance.Insert(0, tween::Move(slider->transform(), slider->end->Position(), kSlideSeconds));
    }
}

void LevelListProp::ExitAnimation(Action onComplete) {
    const Tween exit = NewWindowSequence().OnComplete(this, std::move(onComplete));
    exit.Insert(0, tween::Alpha(BgMaskWidget(), 0, kSlideSeconds));
    for (const Ref<TweenPosMark>& slider : m_Sliders) {
        // The mask fades from 0 to 0.5 s and the sliders leave from 0.25 to 0.75 s, so the exit
        // ends with the sliders.
        exit.Insert(kSlideOutDelay,
                    tween::Move(slider->transform(), slider->start->Position(), kSlideSeconds));
    }
}

void LevelListProp::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Normal;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
    property.bgMaskAlpha = kMaskAlpha;
}

void LevelListProp::OnInit() {
    m_CoinBar = Require<CoinBar>("Anchor_TopRight/AssetBars/CoinBar");
    m_EnergyBar = Require<EnergyBar>("Anchor_TopRight/AssetBars/EnergyBar");
    m_Btn_Setting = Require("Anchor_BottomLeft/btn_setting");
    m_FreeCoinButton = Require<FreeCoinButton>("Anchor_BottomRight/btn_freecoins");
    m_Sliders = FindComponentsInChildren<TweenPosMark>(Inactive::Include);
}

void LevelListProp::OnBeforeShow(const ShowData& /*showData*/) {
    // OnBeforeHide switched these two off, so a frame that is shown again must switch them back
    // on.
    SetLobbyButtonsActive(true);
    m_FreeCoinButton->CheckState();
    m_CoinBar->Refresh();
    m_EnergyBar->Refresh();
}

void LevelListProp::OnResetWindow() {
    m_FreeCoinButton->CheckState();
}

void LevelListProp::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& name = clicked->Name();
    if (name == "btn_add_coin") {
        OpenWindow<BuyCoinWindow>();
    } else if (name == "btn_add_energy") {
        OpenWindow<BuyEnergyWindow>();
    } else if (name == "btn_setting") {
        OpenWindow<SettingWindow>();
    } else if (name == "btn_back") {
        BackToLobby();
    }
}

// They go off before the frame hides so that they do not lie over the lobby's own pair, which
// comes up during the exit.
void LevelListProp::SetLobbyButtonsActive(bool active) {
    m_Btn_Setting->SetActive(active);
    m_FreeCoinButton->sceneObject()->SetActive(active);
}

} // namespace Game
