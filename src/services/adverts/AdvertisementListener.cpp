/*
 * Decides when the banner changes as windows open and close, times the wait between free-coin
 * videos, and polls the host for a video to watch. The seconds left are copied to the player's
 * record at each tick, so OnInit can resume an unfinished wait. Subscribers learn of changes
 * through the events raised here and can ask for the current state with
 * RefreshFreeCoinCooldownTimer.
 */
#include "services/adverts/AdvertisementListener.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "framework/loop/Timer.h"
#include "framework/messages/MessageEvent.h"
#include "match/GameHelper.h"
#include "services/adverts/BannerRules.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr double kPollSeconds = 2;
constexpr std::array kCooldownSeconds{60, 120, 180, 300, 480, 3600, 7200};

} // namespace

void AdvertisementListener::OnInit() {
    UIManager::Instance()->onWindowShow.Add(this, &AdvertisementListener::OnWindowShow);
    UIManager::Instance()->onWindowHide.Add(this, &AdvertisementListener::OnWindowClose);
    UIManager::Instance()->onWindowDestroy.Add(this, &AdvertisementListener::OnWindowClose);

    m_VideoCooldownTimer = sceneObject()->AddComponent<Timer>();
    m_VideoCooldownTimer->TimeProcess = {this, &AdvertisementListener::OnCooldownSecond};
    m_VideoCooldownTimer->TimeComplete = {this, &AdvertisementListener::OnCooldownOver};
    // The timer must exist with its handlers set before a saved wait is resumed.
    if (Player().PlayerOffRemainRCT > 0) {
        StartCooldown(Player().PlayerOffRemainRCT);
    }
    StartCheckCanWatchVideo();
    sceneObject()->KeepAcrossScenes();
}

void AdvertisementListener::OnWindowShow(const Ref<BaseWindow>& window) {
    if (const std::optional<bool> show = BannerRules::AfterShowing(*window)) {
        GameHelper::ShowOrHideBannerAD(*show);
    }
}

void AdvertisementListener::OnWindowClose(const Ref<BaseWindow>& window) {
    if (const auto show = BannerRules::AfterClosing(*window, UIManager::Instance()->GetAllShownWindows())) {
        GameHelper::ShowOrHideBannerAD(*show);
    }
}

bool AdvertisementListener::IsFreeCoinVideoReady() const {
    return !m_VideoCooldownTimer->IsRunning;
}

int AdvertisementListener::GetFreeCoinVideoCooldownTime(int playCount) {
    // Counts start at 1, so the second video is followed by 120 seconds; counts outside 1 to 7
    // take the last entry, 7200.
    const bool isListed = playCount >= 1 && playCount <= std::ssize(kCooldownSeconds);
    return isListed ? kCooldownSeconds.at(playCount - 1) : kCooldownSeconds.back();
}

void AdvertisementListener::StartFreeCoinVideoCooldown() {
    // The count includes the video just watched: a stored 2 makes 3, which gives 180 seconds.
    const int watched = Player().GetPlayerRTC() + 1;
    const int seconds = GetFreeCoinVideoCooldownTime(watched);
    StartCooldown(seconds);
    Player().SetPlayerRTC(watched);
    onStartFreeCoinVideoCooldown(static_cast<float>(seconds));
}

void AdvertisementListener::StartCooldown(std::int64_t seconds) {
    Player().PlayerOffRemainRCT = seconds;
    m_VideoCooldownTimer->StartCountTime(static_cast<float>(seconds), {}, {}, false);
}

void AdvertisementListener::RefreshFreeCoinCooldownTimer() {
    // Clamped so that subscribers do not get a negative remainder.
    onFreeCoinVideoCooldownChanged(std::max(0.0F, m_VideoCooldownTimer->GetRemainTime()),
                                   IsFreeCoinVideoReady());
}

void AdvertisementListener::OnCooldownSecond(float secondsLeft) {
    onFreeCoinVideoCooldownChanged(secondsLeft, false);
    // The cast drops the fraction, so 59.7 is saved as 59.
    Player().PlayerOffRemainRCT = static_cast<std::int64_t>(secondsLeft);
}

void AdvertisementListener::OnCooldownOver() {
    onFreeCoinVideoCooldownChanged(0, true);
    Player().PlayerOffRemainRCT = 0;
}

void AdvertisementListener::StartCheckCanWatchVideo() {
    StartRoutine(PollVideo());
}

Routine AdvertisementListener::PollVideo() {
    while (true) {
        co_await Seconds(kPollSeconds);
        // While a wait runs the host is not asked and the last answer stands. The event goes out
        // on a change alone, which is why flipping the flag is enough.
        if (IsFreeCoinVideoReady() && GameHelper::CanWatchAdvertisementVideo(true) != m_Last_CanWatchVideo) {
            m_Last_CanWatchVideo = !m_Last_CanWatchVideo;
            onIsCanWatchVideoChanged(m_Last_CanWatchVideo);
        }
    }
}

void AdvertisementListener::OnAppPause(bool paused) {
    // The flag is read and cleared in one step, so one return from an interstitial sends one
    // message and other resumes send none.
    if (!paused && std::exchange(GlobalData::Get().isIn_InterstitialAD, false)) {
        MessageEvent::SendMsg(MessageType::OnBackFromInterstitialAD);
    }
}

} // namespace Game
