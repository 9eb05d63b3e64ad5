#pragma once

#include "framework/Singleton.h"
#include "services/bridge/HostPlugin.h"

namespace Game {

/// Where on the screen an advert goes.
enum class SDKTargetLayout {
    ADPOS_BOTTOM,
    ADPOS_BOTTOM_LEFT,
    ADPOS_BOTTOM_RIGHT,
    ADPOS_TOP,
    ADPOS_TOP_LEFT,
    ADPOS_TOP_RIGHT,
};

/// The one gateway to the host. Until it is bound, every call does nothing and gives false or an empty text.
class SDKManager final : public LegacyComponentSingleton<SDKManager> {
public:
    using AnalyticsPairs = std::vector<std::pair<std::string, std::string>>;

    /// Binds the attached host. False without one, if it is not ready, and the second time.
    bool InitSDKManager();

    std::string GetAppVersion() const;
    std::string GetTargetAndroidVersion() const;
    void SendEMail(const std::string& target, const std::string& title, const std::string& content) const;
    void TurnToRate() const;
    void SendAnalyticsEvent(std::string_view eventName, const AnalyticsPairs& pairs) const;

    /// Showing an advert gives false if none is loaded. An interstitial pauses the application while it
    /// shows.
    bool IsCanShowInterstitialAD() const;
    bool ShowInterstitialAD() const;
    bool IsCanPlayVideo() const;
    bool ShowRewardVideo() const;
    bool ShowOrHideBannerAD(bool show, SDKTargetLayout position = SDKTargetLayout::ADPOS_BOTTOM) const;
    bool ShowOrHideBNativeBannerAD(bool show, SDKTargetLayout position = SDKTargetLayout::ADPOS_BOTTOM) const;
    void HiddenAllAds() const;
    void CallAdLifeCycle(int cycleType) const;

    /// The position as the host spells it: "bottom", "top_left".
    static std::string setSDKTargetLayout(SDKTargetLayout position);

    /// True once the request is sent; the outcome arrives through `PayCallBack`.
    bool PurchaseProductWithIndentifier(std::string_view productId);

    /// Tells the store that the purchase with this token has been credited.
    void DoPayOrder(const std::string& token) const;

    /// The host's callbacks.
    void onVideoComplete(const std::string& ignored);
    void onVideoFailed(const std::string& ignored);
    void PaySuc(const std::string& answer);
    void PayFailed(const std::string& description);
    void GetAdServerConfig(const std::string& config);

    void OnCreated() override;

    /// The product's id and true, or the host's description of the failure and false.
    Event<const std::string&, bool> PayCallBack;

    /// A video that was shown ends with exactly one of these: watched to the end, or abandoned.
    Event<> PlayVideoComplete;
    Event<> PlayVideoFailed;

private:
    /// The host's methods for one kind of advert, and its name in the log.
    struct Advert {
        std::string_view name;
        std::string_view isReady;
        std::string_view show;
        std::string_view hide;
    };

    template <class T = std::monostate>
    T Call(std::string_view method, const HostPlugin::Arguments& arguments = {}) const;
    bool Show(const Advert& advert, const HostPlugin::Arguments& arguments = {}) const;
    bool ShowOrHide(const Advert& banner, bool show, SDKTargetLayout position) const;

    HostPlugin* jo = nullptr;
    std::string mCurDeveloperPayload; ///< Of the purchase under way.
};

} // namespace Game
