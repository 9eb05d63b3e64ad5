#pragma once

#include "framework/Singleton.h"

namespace Game {

class BaseWindow;
class Timer;

/// Keeps the banner in step with the windows, runs the cool-down between free-coin videos, and announces the
/// return from an interstitial.
class AdvertisementListener final : public ComponentSingleton<AdvertisementListener> {
public:
    /// True when no cool-down is running.
    bool IsFreeCoinVideoReady() const;

    /// Counts a video as watched. The cool-down grows with every video of the day.
    void StartFreeCoinVideoCooldown();

    /// Raises `onFreeCoinVideoCooldownChanged` with the present state.
    void RefreshFreeCoinCooldownTimer();

    /// The seconds that follow the day's `playCount`-th video.
    static int GetFreeCoinVideoCooldownTime(int playCount);

    /// Starts a poll of the host for a video; one runs from the start.
    void StartCheckCanWatchVideo();

    void OnAppPause(bool paused) override;

    Event<float> onStartFreeCoinVideoCooldown;         ///< With its seconds.
    Event<float, bool> onFreeCoinVideoCooldownChanged; ///< The seconds left, and whether it is over.
    Event<bool> onIsCanWatchVideoChanged;

private:
    void OnInit() override;
    void OnWindowShow(const Ref<BaseWindow>& window);
    void OnWindowClose(const Ref<BaseWindow>& window);
    void StartCooldown(std::int64_t seconds);
    void OnCooldownSecond(float secondsLeft);
    void OnCooldownOver();
    Routine PollVideo();

    Ref<Timer> m_VideoCooldownTimer;
    bool m_Last_CanWatchVideo = false;
};

} // namespace Game
