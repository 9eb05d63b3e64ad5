/*
 * Decides when adverts may appear and asks SDKManager to show them. Banners and interstitials must
 * first pass IsEnableAdvertisement; reward videos skip that test. Flags in GlobalData tell the
 * rest of the game that an advert is running. For a video, one RewardVideo object holds the
 * caller's callback until the bridge signals the end, or until the request itself is refused.
 */
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "match/GameHelper.h"
#include "services/adverts/AdvertisementListener.h"
#include "services/analytics/StatisticsListener.h"
#include "services/bridge/SDKManager.h"

namespace Game::GameHelper {
namespace {

/// Real seconds that must have passed since the last interstitial.
constexpr double kInterstitialSpacing = 120;

/// Waits for the host's word on the one video that may be running.
class RewardVideo final : public Object {
public:
    // Called before the video is requested, so an answer that comes during the request already
    // finds the flag, the callback and the listeners in place.
    void Await(std::function<void(bool)> onFinish) {
        m_OnFinish = std::move(onFinish);
        GlobalData::Get().isIn_AdvertisementVideo = true;
        SDKManager::Instance()->PlayVideoComplete.Add(this, &RewardVideo::OnWatched);
        SDKManager::Instance()->PlayVideoFailed.Add(this, &RewardVideo::OnAbandoned);
    }

    void OnAbandoned() { Finish(false); }

private:
    void OnWatched() { Finish(true); }

    void Finish(bool watched) {
        GlobalData::Get().isIn_AdvertisementVideo = false;
        // The flag is down and the callback taken out before it runs, so it may start another
        // video at once. A repeated signal finds no callback and does nothing.
        if (const auto onFinish = std::exchange(m_OnFinish, nullptr)) {
            onFinish(watched);
        }
    }

    std::function<void(bool)> m_OnFinish;
};

} // namespace

bool IsEnableAdvertisement() {
    // Either condition is enough: progress through the levels, or matches against the computer and
    // against players added together.
    return Player().PlayerPassLvMax() >= GlobalData::advertisement_enable_levelId ||
           StatisticsListener::play_vs_ai() + StatisticsListener::play_vs_player() >=
               GlobalData::advertisement_enable_play_vs;
}

bool ShowOrHideBannerAD(bool active) {
    if (!IsEnableAdvertisement()) {
        return false;
    }
    Log::Info("try {0}Banner广告", active ? "显示" : "关闭");
    return SDKManager::Instance()->ShowOrHideBannerAD(active, SDKTargetLayout::ADPOS_BOTTOM);
}

bool ShowInterstitialAD() {
    GlobalData& state = GlobalData::Get();
    // A negative time means that none has been shown yet. The limit itself is still too soon:
    // after one at 100 s, the next is refused at 220 s and possible just after.
    const bool tooSoon = state.lastTime_PlayInterstitialAD >= 0 &&
                         Time::RealNow() - state.lastTime_PlayInterstitialAD <= kInterstitialSpacing;
    if (!IsEnableAdvertisement() || tooSoon || !SDKManager::Instance()->IsCanShowInterstitialAD()) {
        return false;
    }
    state.isIn_InterstitialAD = true;
    Log::Info("try 显示插屏广告");
    if (!SDKManager::Instance()->ShowInterstitialAD()) {
        state.isIn_InterstitialAD = false;
        return false;
    }
    // Recorded after the request has succeeded, so a refused advert does not start the waiting
    // time.
    state.lastTime_PlayInterstitialAD = Time::RealNow();
    return true;
}

bool CanWatchAdvertisementVideo(bool checkCooldownReady) {
    if (checkCooldownReady && !AdvertisementListener::Instance()->IsFreeCoinVideoReady()) {
        return false;
    }
    const Ref<SDKManager> bridge = SDKManager::Instance();
    return bridge && bridge->IsCanPlayVideo();
}

void WatchAdvertisementVideo(std::function<void(bool)> onFinish) {
    if (GlobalData::Get().isIn_AdvertisementVideo) {
        return;
    }
    Log::Info("try 显示视频广告");
    RewardVideo& video = PerRun<RewardVideo>();
    video.Await(std::move(onFinish));
    if (!SDKManager::Instance()->ShowRewardVideo()) {
        // A refused request is treated as an abandoned video, which lowers the flag and tells the
        // caller; otherwise later calls would be ignored.
        video.OnAbandoned();
    }
}

} // namespace Game::GameHelper
