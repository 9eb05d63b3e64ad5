/*
 * Carries the game's requests to the host by method name and turns the host's answers into events.
 * InitSDKManager must bind the host first; until then Call yields default values. OnCreated
 * exposes the callbacks under the names that HostPlugin::Answer passes on. A purchase runs from
 * PurchaseProductWithIndentifier to PaySuc or PayFailed, which raise PayCallBack; once a success
 * has been credited, DoPayOrder closes the order with the store.
 */
#include "services/bridge/SDKManager.h"

#include "data/LocalTicks.h"
#include "engine/core/Json.h"
#include "services/bridge/ShoppingHelper.h"

namespace Game {
namespace {

constexpr int kPayloadKey = 0x5C;
constexpr int kLastAdCycle = 5;

std::string MakePayload() {
    std::string payload;
    // XOR turns each digit's character code into a three-digit number: '0' (48) becomes 108 and
    // '8' (56) becomes 100, so "80" gives "100108".
    for (const char digit : std::to_string(LocalTicks::Now())) {
        payload += std::to_string(digit ^ kPayloadKey);
    }
    return payload;
}

} // namespace

template <class T>
T SDKManager::Call(std::string_view method, const HostPlugin::Arguments& arguments) const {
    const HostPlugin::Result result = jo != nullptr ? jo->Call(method, arguments) : HostPlugin::Result();
    // A result of another type than the caller asked for counts as no answer and gives the default
    // of T, such as false or an empty text.
    return std::holds_alternative<T>(result) ? std::get<T>(result) : T();
}

void SDKManager::OnCreated() {
    const auto expose = [this](const char* name, void (SDKManager::*callback)(const std::string&)) {
        // The text arrives in a std::any that must hold exactly a std::string, or the cast throws
        // std::bad_any_cast.
        ExposeMethod(name, [this, callback](const std::any& text) {
            (this->*callback)(std::any_cast<const std::string&>(text));
        });
    };
    expose("onVideoComplete", &SDKManager::onVideoComplete);
    expose("onVideoFailed", &SDKManager::onVideoFailed);
    expose("PaySuc", &SDKManager::PaySuc);
    expose("PayFailed", &SDKManager::PayFailed);
    expose("GetAdServerConfig", &SDKManager::GetAdServerConfig);
}

bool SDKManager::InitSDKManager() {
    if (jo != nullptr || HostPlugin::Attached() == nullptr) {
        return false;
    }
    // Bound before the call below, since Call needs it. It stays bound even when the host answers
    // false, so a later attempt ends at the check above.
    jo = HostPlugin::Attached();
    Log::Info("Start InitSDK");
    return Call<bool>("InitGameSDK");
}

std::string SDKManager::GetAppVersion() const {
    return Call<std::string>("GetAppVersion");
}

std::string SDKManager::GetTargetAndroidVersion() const {
    return Call<std::string>("GetOSVersion");
}

void SDKManager::SendEMail(const std::string& target, const std::string& title,
                           const std::string& content) const {
    Call("SendAndroidEMail", {target, title, content});
}

void SDKManager::TurnToRate() const {
    Call("TurnToRate");
}

void SDKManager::SendAnalyticsEvent(std::string_view eventName, const AnalyticsPairs& pairs) const {
    // The host gets one flat, comma-separated text: event level_star with key one_star gives
    // "事件名称,level_star,one_star," and then the value and a comma.
    std::string text = fmt::format("事件名称,{},", eventName);
    for (const auto& [key, value] : pairs) {
        text += fmt::format("{},{},", key, value);
    }
    Call("SendAnalyticsEvent", {text});
}

bool SDKManager::Show(const Advert& advert, const HostPlugin::Arguments& arguments) const {
    // An unbound host reads as not ready too, so the show method is not called.
    if (!Call<bool>(advert.isReady)) {
        Log::Info("{} is not ready!", advert.name);
        return false;
    }
    Call(advert.show, arguments);
    return true;
}

bool SDKManager::ShowOrHide(const Advert& banner, bool show, SDKTargetLayout position) const {
    if (show) {
        return Show(banner, {setSDKTargetLayout(position)});
    }
    // Hiding does not ask for readiness; the result tells whether a host was bound, not whether a
    // banner was on screen.
    Call(banner.hide);
    return jo != nullptr;
}

bool SDKManager::IsCanShowInterstitialAD() const {
    return Call<bool>("IsInterstitialADSuc");
}

bool SDKManager::ShowInterstitialAD() const {
    return Show({"InterstitialAD", "IsInterstitialADSuc", "ShowInterstitialAD"});
}

bool SDKManager::IsCanPlayVideo() const {
    return Call<bool>("IsRewardVideoSuc");
}

bool SDKManager::ShowRewardVideo() const {
    return Show({"RewardVideo", "IsRewardVideoSuc", "ShowRewardVideo"});
}

bool SDKManager::ShowOrHideBannerAD(bool show, SDKTargetLayout position) const {
    return ShowOrHide({"BannerAD", "IsBannerSuc", "ShowBottomADBannar", "HiddenBottomADBannar"}, show,
                      position);
}

bool SDKManager::ShowOrHideBNativeBannerAD(bool show, SDKTargetLayout position) const {
    return ShowOrHide({"NativeBannerAD", "IsNativeBannerSuc", "ShowNativeADBannar", "HiddenNativeADBannar"},
                      show, position);
}

void SDKManager::HiddenAllAds() const {
    Call("HiddenAllAds");
}

void SDKManager::CallAdLifeCycle(int cycleType) const {
    if (cycleType < 1 || cycleType > kLastAdCycle) {
        Log::Info("please input 1-5");
        return;
    }
    Call("AdLifeCycle", {std::to_string(cycleType)});
}

std::string SDKManager::setSDKTargetLayout(SDKTargetLayout position) {
    // In the order of SDKTargetLayout: ADPOS_TOP_LEFT is 4 and gives "top_left". A value past the
    // end makes at() throw.
    constexpr std::array kNames{"bottom", "bottom_left", "bottom_right", "top", "top_left", "top_right"};
    return kNames.at(static_cast<std::size_t>(position));
}

bool SDKManager::PurchaseProductWithIndentifier(std::string_view productId) {
    if (jo == nullptr) {
        return false;
    }
    // Made anew for each request and cleared when either answer comes.
    mCurDeveloperPayload = MakePayload();
    const Json request = Json::Members{{"Product_Id", productId}, {"developerPayload", mCurDeveloperPayload}};
    Call("PurchaseProductWithIndentifier", {request.Dump()});
    return true;
}

void SDKManager::DoPayOrder(const std::string& token) const {
    if (!token.empty()) {
        Call("DoOrder", {token});
    }
}

void SDKManager::PaySuc(const std::string& answer) {
    mCurDeveloperPayload.clear();
    // Without a handler nobody could credit the purchase, so it returns before DoPayOrder and the
    // order is not confirmed.
    if (jo == nullptr || !PayCallBack.HasHandlers()) {
        return;
    }
    const Json purchase = Json::TryParse(answer).value_or(nullptr);
    const std::optional<std::string> productId = purchase["productId"].Get<std::string>();
    const std::optional<std::string> token = purchase["purchaseToken"].Get<std::string>();
    if (!productId || !token) {
        Log::Error("the store's answer lacks its productId or purchaseToken; nothing is credited");
        return;
    }
    // A product that the game does not sell is the store's fault, refused like a malformed answer.
    try {
        // Called to see whether it throws; its result is dropped. The check comes before the
        // event, so no handler sees an unknown product.
        ShoppingHelper::GoodsID_To_GoodsType(*productId);
    } catch (const std::runtime_error& unknown) {
        Log::Error("{}; nothing is credited", unknown.what());
        return;
    }
    // If crediting throws, the order stays open with the store.
    if (Guarded([&] { PayCallBack(*productId, true); })) {
        DoPayOrder(*token);
    }
}

void SDKManager::PayFailed(const std::string& description) {
    mCurDeveloperPayload.clear();
    if (jo != nullptr) {
        // The first argument is the failure text here but a product id on success, so handlers
        // must look at the flag first.
        PayCallBack(description, false);
    }
}

void SDKManager::onVideoComplete(const std::string& /*ignored*/) {
    PlayVideoComplete();
    Log::Info("reward video play complete");
}

void SDKManager::onVideoFailed(const std::string& /*ignored*/) {
    PlayVideoFailed();
    Log::Info("reward video play failed");
}

void SDKManager::GetAdServerConfig(const std::string& config) {
    Log::Info("Recieve Server Config: {}", config);
}

} // namespace Game
