/*
 * Answers the game's calls to its platform on a desktop. Call matches the method by name and does
 * its work, then Reply looks up the result under the same name. Purchases and adverts are acted
 * out on a Sheet; for the store and the video, the sheet's closing callback sends the outcome to
 * the game through Answer after Call has returned. m_Sheet also serves as the sign that a screen
 * is open, which holds back a second store and the interstitial.
 */
#include "host/DesktopHost.h"

#include "data/DataMgr.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "services/bridge/ShoppingHelper.h"
#include "widgets/Label.h"

namespace host {
namespace {

using namespace Game;

constexpr const char* kRatingPage = "https://cue-and-rail.example/rate";

// The parts are encoded one by one, since a raw "&" in a subject would end that field and start
// another; encoded, it is "%26". The separators of the link itself stay outside the encoding.
void OpenMail(const std::string& address, const std::string& subject, const std::string& body) {
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(address, "@"),
                                PercentEncode(subject), PercentEncode(body)));
}

// Adds one line for each event. A failed write is logged and goes no further, so the game's call
// still completes.
void RecordAnalytics(const std::string& text) {
    const std::filesystem::path file = World::Options().dataFolder / DesktopHost::kAnalyticsFile;
    if (!Files::Append(file, text + '\n')) {
        Log::Warning("cannot write {}", file.string());
    }
}

struct Product {
    bool isEnergy = false;
    int amount = 0;
    float price = 0;
};

// Energy has one exact id; other ids must map to a coin pack, with 0 meaning none. The amounts
// come from the same functions that GlobalPlayerListener credits with, so the sheet shows what
// will be added.
std::optional<Product> FindProduct(std::string_view id) {
    if (id == ShoppingHelper::GoodsID_lives) {
        return Product{true, Player().PlayerIaptl(), Player().PlayerAdTl()};
    }
    if (const int pack = ShoppingHelper::GoodsID_To_CoinPack(id); pack != 0) {
        // The price is the last entry of the pack's list, which must therefore not be empty.
        return Product{false, ShoppingHelper::GoodsID_To_CoinCount(id), Player().PlayerIapjb(pack).back()};
    }
    return std::nullopt;
}

void Present(const Product& product, const Sheet& sheet) {
    sheet.Require("bg/product/coins")->SetActive(!product.isEnergy);
    sheet.Require("bg/product/energy")->SetActive(product.isEnergy);
    sheet.Require<Label>("bg/product/amount")->SetText(fmt::format("+{}", product.amount));
    sheet.Require<Label>("bg/product/price")->SetText(fmt::format("${:.2f}", product.price));
}

} // namespace

HostPlugin::Result DesktopHost::Call(std::string_view method, const Arguments& arguments) {
    if (method == "SendAnalyticsEvent") {
        RecordAnalytics(arguments.at(0));
    } else if (method == "SendAndroidEMail") {
        OpenMail(arguments.at(0), arguments.at(1), arguments.at(2));
    } else if (method == "TurnToRate") {
        Device::OpenUrl(kRatingPage);
    } else if (method == "PurchaseProductWithIndentifier") {
        OpenStore(arguments.at(0));
    } else if (method == "ShowRewardVideo") {
        PlayVideo();
    } else if (method == "ShowInterstitialAD") {
        // The callback does nothing but has to be there: Sheet::Close takes an empty function to
        // mean already closed, and would leave the sheet on the screen.
        m_Sheet = Sheet::Open("UI/Host/Interstitial", [](bool) {});
    } else if (method == "ShowBottomADBannar") {
        ShowBanner(true);
    } else if (method == "HiddenBottomADBannar" || method == "HiddenAllAds") {
        ShowBanner(false);
    }
    return Reply(method);
}

/// Methods that are not listed have no result, and those not handled above need no work on a desktop.
HostPlugin::Result DesktopHost::Reply(std::string_view method) const {
    // By default videos are ready, while interstitials and banners are not. "none" refuses all
    // three, and "all" allows them, the interstitial just while no sheet is open.
    const std::string adverts = World::Setting("adverts", "rewarded");
    if (method == "InitGameSDK") {
        return true;
    }
    if (method == "GetAppVersion") {
        return std::string(BILLIARDS_VERSION);
    }
    if (method == "GetOSVersion") {
        return Device::SystemVersion();
    }
    if (method == "IsRewardVideoSuc") {
        return adverts != "none";
    }
    if (method == "IsInterstitialADSuc") {
        // Nothing here resets m_Sheet, so this test and the one in OpenStore count on a Ref to a
        // destroyed sheet reading as false.
        return adverts == "all" && !m_Sheet;
    }
    if (method == "IsBannerSuc") {
        return adverts == "all";
    }
    return {};
}

void DesktopHost::OpenStore(const std::string& request) {
    if (m_Sheet) {
        return; // a second tap on the same goods, before the sheet covered them
    }
    // Text that does not parse becomes a null value and a missing id an empty one, so a bad
    // request is refused by the product lookup below.
    const Json order = Json::TryParse(request).value_or(nullptr);
    const std::string id = order["Product_Id"].Get<std::string>().value_or("");
    const std::optional<Product> product = FindProduct(id);
    if (!product) {
        Answer("PayFailed", "unknown product");
        return;
    }
    // The counter gives each token of this object its own number, "test-1" first. It rises before
    // the player decides, so a cancelled order uses up a number too.
    const Json receipt = Json::Members{{"productId", id},
                                       {"purchaseToken", fmt::format("test-{}", ++m_Purchases)},
                                       {"developerPayload", order["developerPayload"]}};
    // The receipt is captured by copy, because the callback runs after this function has returned.
    m_Sheet = Sheet::Open("UI/Host/Store", [receipt](bool confirmed) {
        Answer(confirmed ? "PaySuc" : "PayFailed", confirmed ? receipt.Dump() : "cancelled");
    });
    Present(*product, *m_Sheet);
}

void DesktopHost::PlayVideo() {
    m_Sheet = Sheet::Open("UI/Host/Video",
                          [](bool watched) { Answer(watched ? "onVideoComplete" : "onVideoFailed"); });
}

// The banner is made when first shown and then switched on and off. Hiding it before that does
// nothing.
void DesktopHost::ShowBanner(bool show) {
    if (show && !m_Banner) {
        m_Banner = ShowTemplate("UI/Host/Banner");
    }
    if (m_Banner) {
        m_Banner->SetActive(show);
    }
}

} // namespace host
