/*
 * Drives the message box, the toast, the network notice and the loading page with scripted taps
 * and waits, then checks what is on screen and which callbacks have run. Callbacks made by Note
 * append to one shared list, so its order is the order in which the actions fired. The waits are
 * part of the checks: a plain action must be noted straight after the tap, a later one after a
 * pause.
 */
#include "framework/loop/GameSystem.h"
#include "game/menus/MenuTest.h"
#include "ui/core/dialogs/LoadingPage.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/dialogs/NetworkTips.h"
#include "widgets/Widget.h"

namespace Game {
namespace {

using testing::ElementsAre;

class DialogsTest : public MenuTest {
protected:
    DialogsTest() { Start(); }

    Action Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    static float XOf(std::string_view name) { return FindSceneObject(name)->Position().x; }

    std::vector<std::string> calls;
};

TEST_F(DialogsTest, ABoxHasTheButtonsThatHaveActionsAndDropsASecondBox) {
    EXPECT_TRUE(MessageBox::Show({.content = "first",
                                  .onOkClick = Note("ok"),
                                  .onOkClick_later = Note("ok later"),
                                  .onCancelClick_later = Note("cancel")}));
    Do("until GenericMessageBoxWindow; back");
    // The first box is still up, so this call returns false and its content must not replace
    // "first".
    EXPECT_FALSE(MessageBox::Show({.content = "second", .onOkClick = Note("second")}));
    EXPECT_EQ(TextOf("label_content"), "first");
    // Neither a title nor a close action was given, so both parts stay hidden. Cancel does appear,
    // although it has nothing but a later action.
    EXPECT_FALSE(IsVisible("label_title") || IsVisible("btn_close"));
    EXPECT_LT(XOf("btn_cancel"), XOf("btn_ok"));
    Do("tap btn_ok");
    EXPECT_THAT(calls, ElementsAre("ok"));
    Do("wait 0.5");
    EXPECT_THAT(calls, ElementsAre("ok", "ok later"));

    calls.clear();
    MessageBox::Show({.title = "title",
                      .onOkClick = Note("ok"),
                      .onCloseClick_later = Note("closed"),
                      .autoCloseWhenClickButton = false});
    // The box survives its own clicks here, so the second tap on ok still lands and is counted.
    Do("until GenericMessageBoxWindow; tap btn_ok; tap btn_close; tap btn_ok");
    EXPECT_EQ(XOf("btn_ok"), 0);
    EXPECT_FALSE(IsVisible("btn_cancel"));
    MessageBox::Hide(false);
    EXPECT_THAT(calls, ElementsAre("ok", "ok"));
}

TEST_F(DialogsTest, ALaterActionMayOpenTheNextBox) {
    // The later action opens a box while the first one is finishing, so both ways of closing must
    // leave room for it.
    for (const bool animated : {true, false}) {
        MessageBox::Show(
            {.onOkClick_later = [] { MessageBox::ShowNotice("next"); }, .closeAnimate = animated});
        Do("until GenericMessageBoxWindow; tap btn_ok; wait 1");
        EXPECT_EQ(TextOf("label_content"), "next");
        Do("tap btn_ok; wait 0.5");
        EXPECT_FALSE(IsShown("GenericMessageBoxWindow"));
    }
}

TEST_F(DialogsTest, AToastFadesInRealTimeAndANewOneTakesOverAtFullStrength) {
    const auto alpha = [] { return FindSceneObject("bg_tip")->Require<Widget>()->Alpha(); };
    // With the game paused, the fade can advance only on real time.
    GameSystem::Instance()->PauseGame();
    MessageTips::Show("one");
    Do("wait 0.5");
    EXPECT_NEAR(alpha(), 0.5F, 0.05F);
    // This reading comes 3 seconds after the start, on the way out, so alpha is back at about a
    // half.
    Do("wait 2.5");
    EXPECT_NEAR(alpha(), 0.5F, 0.05F);

    MessageTips::Show("two", MessageTipStyle::Middle, 1, 1, 0);
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(XOf("bg_tip"), 0);
    Do("wait 1.1");
    EXPECT_FALSE(IsShown("GenericMessageTipsWindow"));
}

TEST_F(DialogsTest, TheNoticeAndTheLoadingPageBlockTouchesUntilTheyGo) {
    NetworkTips::Show("checking", 2);
    Do("wait 1");
    NetworkTips::Show("lost", 5);
    EXPECT_EQ(TextOf("label_content"), "lost");
    EXPECT_TRUE(Refuses("tap btn_setting"));
    // The second notice changed the text but not the deadline: 1 + 1.1 seconds passes the first
    // call's 2, far short of the 5 given later.
    Do("wait 1.1");
    EXPECT_FALSE(IsShown("GenericNetworkTipsWindow"));

    LoadingPage::Open();
    EXPECT_TRUE(Refuses("tap btn_setting"));
    LoadingPage::Close();
    Do("tap btn_setting");
}

} // namespace
} // namespace Game
