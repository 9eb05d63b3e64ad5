/*
 * Runs the button that offers a video for coins, from two separate conditions: the cool-down and
 * whether a video can be watched. Events from the advert listener switch the texts and the button,
 * and CheckState brings both up to date before a window shows. SetAvailable is where the button
 * and its grey look change together. A click opens the offer, unless the owner has set its own
 * handler.
 */
#include "menus/currency/FreeCoinButton.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/sound/SoundHelper.h"
#include "framework/util/GameUtil.h"
#include "match/GameHelper.h"
#include "menus/OpenWindow.h"
#include "menus/currency/FreeCoinWindow.h"
#include "services/adverts/AdvertisementListener.h"
#include "ui/core/controls/UIHelper.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/effects/UIGrayScale.h"

namespace Game {
namespace {

constexpr int kWordNoVideo = 20;
constexpr int kWordOk = 40;
/// The count-down is shown in these words whatever the language.
constexpr std::string_view kTimeLeft = "in {0}";

void ShowNoVideoNotice() {
    // The line break fills the placeholder in the localized text.
    MessageBox::Show({.content = FormatText(LocalizationManager::GetWordMsgByID(kWordNoVideo), {"\n"}),
                      .okText = LocalizationManager::GetWordMsgByID(kWordOk),
                      .cancelText = "",
                      .onOkClick = [] {}});
}

} // namespace

ENGINE_COMPONENT(FreeCoinButton);

void FreeCoinButton::CheckState() {
    if (GameHelper::CanWatchAdvertisementVideo(true)) {
        Enable(true);
    } else {
        Disable(true);
    }
}

void FreeCoinButton::Enable(bool forceRefresh) {
    // A button that is already clickable is left alone, even with forceRefresh. This also ends the
    // round trip in which a refresh announces a finished cool-down and OnCooldownChanged calls
    // Enable again.
    if (!m_Btn_FreeCoin->IsClickable()) {
        SetAvailable(true, forceRefresh);
    }
}

void FreeCoinButton::Disable(bool forceRefresh) {
    SetAvailable(false, forceRefresh);
}

void FreeCoinButton::OnCreated() {
    m_FreeCoin_Ready = Require<Widget>("label_free_coin_ready");
    m_FreeCoin_Cooling = Require<Widget>("label_free_coin_cooling");
    m_LB_FreeCoin_CoolTime = Require<Label>("label_free_coin_cooling/Label");
    m_Btn_FreeCoin = Require<widgets::Button>();
    m_Btn_FreeCoin->onClick.Add(this, &FreeCoinButton::OnClick);

    const auto adverts = AdvertisementListener::Instance();
    adverts->onStartFreeCoinVideoCooldown.Add(this, &FreeCoinButton::OnCooldownStarted);
    adverts->onFreeCoinVideoCooldownChanged.Add(this, &FreeCoinButton::OnCooldownChanged);
    adverts->onIsCanWatchVideoChanged.Add(this, &FreeCoinButton::OnCanWatchChanged);
}

void FreeCoinButton::SetAvailable(bool available, bool forceRefresh) {
    UIHelper::SetButtonEnable(m_Btn_FreeCoin, available);
    UIGrayScale::Get(m_Btn_FreeCoin->TweenTarget())->SetGrayScale(available ? 0 : 1);
    if (forceRefresh) {
        AdvertisementListener::Instance()->RefreshFreeCoinCooldownTimer();
    }
}

void FreeCoinButton::OnClick() {
    // A click during the cool-down is dropped without a sound, before the owner's handler is
    // asked.
    if (!AdvertisementListener::Instance()->IsFreeCoinVideoReady()) {
        return;
    }
    // The handler runs before the check for a video, so it must deal with a missing video, and
    // with the click sound, itself.
    if (overrideClick) {
        overrideClick(*this);
    } else if (GameHelper::CanWatchAdvertisementVideo(true)) {
        OpenWindow<FreeCoinWindow>();
    } else {
        SoundHelper::NormalButton();
        ShowNoVideoNotice();
    }
}

void FreeCoinButton::OnCooldownStarted(float seconds) {
    // No refresh is asked for, since this call is itself an answer to the listener; the next line
    // sets the texts at once.
    Disable(false);
    OnCooldownChanged(seconds, false);
}

void FreeCoinButton::OnCooldownChanged(float secondsLeft, bool finished) {
    // The texts follow the cool-down alone, so the ready text can show on a grey button when no
    // video can be watched.
    m_FreeCoin_Ready->sceneObject()->SetActive(finished);
    m_FreeCoin_Cooling->sceneObject()->SetActive(!finished);
    if (!finished) {
        const std::string time = GameUtil::TimeSecondsToString(static_cast<int>(secondsLeft), false);
        m_LB_FreeCoin_CoolTime->SetText(FormatText(kTimeLeft, {time}));
    } else if (GameHelper::CanWatchAdvertisementVideo(true)) {
        // The texts are already set above, so another announcement is not needed.
        Enable(false);
    }
}

void FreeCoinButton::OnCanWatchChanged(bool canWatch) {
    if (canWatch) {
        Enable(true);
    } else {
        Disable(false);
    }
}

} // namespace Game
