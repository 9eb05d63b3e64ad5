/*
 * Runs the game under the desktop host and checks what adverts, the rewarded video and mail do
 * there. Each test picks an `adverts` setting, launches, waits three seconds and then talks to the
 * bridge, while scripted `Do` steps play the user. Results come back through handlers tied to
 * `listener`.
 */
#include "engine/core/World.h"
#include "services/bridge/SDKManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class DesktopHostTest : public GameTest {
protected:
    Ref<SDKManager> StartBridge(const std::string& adverts) {
        // The option goes in before the launch, so that the new run starts with it.
        options.settings["adverts"] = adverts;
        Launch();
        Do("wait 3");
        return SDKManager::Instance();
    }

    Object listener;
};

TEST_F(DesktopHostTest, TheSettingDecidesWhichAdvertsAreLoaded) {
    for (const std::string adverts : {"none", "rewarded", "all"}) {
        const Ref<SDKManager> bridge = StartBridge(adverts);
        EXPECT_EQ(bridge->IsCanPlayVideo(), adverts != "none");
        EXPECT_EQ(bridge->IsCanShowInterstitialAD(), adverts == "all");
        EXPECT_EQ(bridge->ShowOrHideBannerAD(true), adverts == "all");
    }
}

TEST_F(DesktopHostTest, AVideoPausesTheApplicationAndEndsOnceEitherWay) {
    const Ref<SDKManager> bridge = StartBridge("rewarded");
    std::vector<std::string> ends;
    bridge->PlayVideoComplete.Add(&listener, [&] { ends.emplace_back("watched"); });
    bridge->PlayVideoFailed.Add(&listener, [&] { ends.emplace_back("abandoned"); });
    // Only the first player lets the video run out. The last one shows that a minute spent paused
    // does not count as watching, since the cancel after it still gives `abandoned`.
    for (const char* player :
         {"wait 6", "tap host_cancel", "back", "pause; wait 60; resume; tap host_cancel"}) {
        ASSERT_TRUE(bridge->ShowRewardVideo());
        Do("wait 1");
        EXPECT_TRUE(World::IsAppPaused());
        Do(player);
        Do("wait 6");
        EXPECT_FALSE(World::IsAppPaused());
    }
    EXPECT_THAT(ends, ElementsAre("watched", "abandoned", "abandoned", "abandoned"));
    EXPECT_FALSE(IsShown("GenericMessageBoxWindow")) << "the back key reached the lobby";
}

TEST_F(DesktopHostTest, NothingInAMailCanAddAFieldToItsAddress) {
    const Ref<SDKManager> bridge = StartBridge("none");
    std::vector<std::string> logged;
    Log::MainThreadEntry().Add(&listener, [&](const LogEntry& entry) { logged.push_back(entry.message); });
    bridge->SendEMail("a@b.example?bcc=x", "Cue & Rail", "one\ntwo");
    // The log outlives this test body and `logged` does not, so the subscription ends here.
    listener.Expire();
    EXPECT_THAT(logged,
                ElementsAre("open mailto:a@b.example%3Fbcc%3Dx?subject=Cue%20%26%20Rail&body=one%0Atwo"));
}

} // namespace
} // namespace Game
