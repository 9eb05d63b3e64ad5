/*
 * Tests how the window manager creates, stacks, animates, hides and destroys windows. Dialog notes
 * each hook it receives, and Take hands over the notes and clears them, so each check sees just
 * what happened since the one before. The constructor of the fixture writes the template that the
 * registered windows share, which has to exist before the first window is shown. Open shows a
 * window, waits for its animation and throws away the notes of that phase, so that tests start
 * with a settled window.
 */
#include "framework/loop/GameSystem.h"
#include "support/InterfaceTest.h"
#include "ui/core/windows/PopupWindow.h"
#include "ui/core/windows/UIManager.h"
#include "ui/core/windows/UIPoolSet.h"
#include "widgets/Panel.h"
#include "widgets/input/EventListener.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Has to outlast the animation of showing or hiding: the tests expect the closing hooks to have
// run after this wait.
constexpr double kAnimationSeconds = 0.4;

using Calls = std::vector<std::string>;

/// Notes its hooks.
class Dialog : public PopupWindow {
public:
    Dialog() : PopupWindow(UIWindowType::Popup) {}

    Calls Take() { return std::exchange(m_Calls, {}); }

private:
    void OnInit() override { m_Calls.emplace_back("init"); }
    void OnAddBgMask(const Ref<SceneObject>&) override { m_Calls.emplace_back("mask"); }
    void OnBeforeShow(const ShowData& data) override {
        // The data is empty when a window is shown without any, and the note then reads "before
        // show".
        m_Calls.push_back("before " + (data ? data->name : "show"));
    }
    void OnShow(const ShowData&) override { m_Calls.emplace_back("show"); }
    void OnAfterShow(const ShowData&) override { m_Calls.emplace_back("shown"); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override { m_Calls.push_back(clicked->Name()); }
    void OnClickBgMask() override { m_Calls.emplace_back("outside"); }
    void OnAndroidBackDown() override { m_Calls.emplace_back("back"); }
    void OnHide() override { m_Calls.emplace_back("hide"); }
    void OnAfterHide() override { m_Calls.emplace_back("hidden"); }

    Calls m_Calls;
};

class OtherDialog : public Dialog {};
class DialogWithoutTemplate : public Dialog {};

// Declares itself as a window to keep, which is what the sweeps over all windows have to respect.
class Survivor : public BaseWindow {
    void OnInitProperty(UIWindowProperty& property) override {
        property = {.windowType = UIWindowType::Fixed, .dontDestroy = true};
    }
};

// Registration goes by exact class. DialogWithoutTemplate has no entry, and a test below relies on
// that.
UI_WINDOW(Dialog, "Test/Window");
UI_WINDOW(OtherDialog, "Test/Window");
UI_WINDOW(Survivor, "Test/Window");

class WindowManagerTest : public InterfaceTest {
protected:
    WindowManagerTest() {
        // The positions decide what a tap hits: (0, 0) is on btn_ok, (200, 0) on btn_own, and
        // (-800, 0) is on neither and counts as outside.
        WriteAsset("Test/Window.xml", R"(<Object name="window"><Panel/>
            <Object name="bg"><Widget/>
              <Object name="btn_ok"><HitBox size="100"/></Object>
              <Object name="btn_own" pos="200 0"><HitBox size="100"/></Object>
              <Object name="inner" active="false"><Panel/></Object>
            </Object></Object>)");
    }

    template <class T = Dialog>
    Ref<T> Open() {
        Ref<T> window = manager->ShowWindow<T>();
        RunSeconds(kAnimationSeconds);
        // Drops the notes from opening. This also means that T must be a Dialog or derive from it.
        window->Take();
        return window;
    }

    void PressBack() {
        Input::PressKey(Key::Escape);
        RunFrames();
    }

    Ref<UIManager> manager = UIManager::Instance();
};

TEST_F(WindowManagerTest, AnAnimatedWindowIsLockedUntilItHasArrivedOrLeftEvenInAPause) {
    // The windows must keep moving while the game stands still.
    GameSystem::Instance()->PauseGame();
    int completions = 0;
    const Action count = [&] { ++completions; };
    const Ref<Dialog> dialog = manager->ShowWindow<Dialog>(count, UIWindowContextData("first"));
    // "shown" is not there yet: it comes when the animation ends, and so does the completion
    // callback.
    EXPECT_THAT(dialog->Take(), ElementsAre("init", "mask", "before first", "show"));

    RunFrames();
    Tap({0, 0});
    Tap({-800, 0});
    // While the window is arriving, the taps, this Close and the second ShowWindow are all
    // dropped. The second call returns the same window but never runs its callback, which is why
    // the count ends at 1.
    dialog->Close();
    EXPECT_EQ(manager->ShowWindow<Dialog>(count), dialog);
    RunSeconds(kAnimationSeconds);
    EXPECT_THAT(dialog->Take(), ElementsAre("shown"));
    EXPECT_EQ(completions, 1);

    dialog->Hide(count);
    // The window stops counting as shown as soon as hiding begins, though it stays active until
    // the animation is over.
    EXPECT_FALSE(manager->IsWindowShown<Dialog>());
    // Showing it while it leaves is dropped as well, so only the callback of Hide raises the count
    // to 2.
    manager->ShowWindow<Dialog>(count);
    RunSeconds(kAnimationSeconds);
    EXPECT_THAT(dialog->Take(), ElementsAre("hide", "hidden"));
    EXPECT_FALSE(dialog->sceneObject()->IsActive());
    EXPECT_EQ(completions, 2);

    manager->ShowWindow<Dialog>(false);
    // Without animation all the hooks run inside the call. "init" and "mask" don't come again, as
    // the window is reused, and the alpha must be back at 1 after the earlier fade.
    EXPECT_THAT(dialog->Take(), ElementsAre("before show", "show", "shown"));
    EXPECT_EQ(dialog->Require<Widget>("bg")->Alpha(), 1);
}

TEST_F(WindowManagerTest, OnlyTheWindowOnTopGetsTouchesAndTheBackKey) {
    const Ref<Dialog> lower = Open();
    const Ref<OtherDialog> upper = Open<OtherDialog>();
    // The value of the window type is the depth at which its layer starts. Later windows of that
    // type are stacked above it.
    EXPECT_EQ(lower->MinPanelDepth(), static_cast<int>(UIWindowType::Popup));
    EXPECT_GT(upper->MinPanelDepth(), lower->Require<Panel>()->Depth());

    Tap({0, 0});
    Tap({-800, 0});
    PressBack();
    EXPECT_THAT(upper->Take(), ElementsAre("btn_ok", "outside", "back"));
    EXPECT_THAT(lower->Take(), IsEmpty());

    // Hiding and reopening the lower window brings it to the top, so it now gets the taps and the
    // key in place of the other.
    lower->Hide(false);
    Open();
    Tap({0, 0});
    PressBack();
    EXPECT_THAT(lower->Take(), ElementsAre("btn_ok", "back"));
    EXPECT_THAT(upper->Take(), IsEmpty());
}

TEST_F(WindowManagerTest, AButtonWithAHandlerOfItsOwnIsNotRouted) {
    const Ref<Dialog> dialog = manager->ShowWindow<Dialog>(false);
    int clicks = 0;
    // A click handler attached to the button itself takes the click, so OnClickCollider must not
    // be called for it as well.
    EventListener::Get(dialog->Require("bg/btn_own"))->onClick.Add(dialog, [&](EventListener::Sender) {
        ++clicks;
    });
    RunFrames();
    dialog->Take();
    Tap({200, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(dialog->Take(), IsEmpty());
}

TEST_F(WindowManagerTest, AManagerThatGoesForgetsItsWindowsAndGivesUpItsPlace) {
    Open();
    manager->OnDestroyed();
    // Asks for the current instance without making one. The old manager can still be queried
    // through the fixture's reference.
    EXPECT_FALSE(UIManager::InstanceNotAutoCreate());
    EXPECT_THAT(manager->GetAllShownWindows(), IsEmpty());
    EXPECT_FALSE(manager->GetCurrentTopWindow());
    EXPECT_FALSE(manager->GetWindow<Dialog>(false, false));
}

TEST_F(WindowManagerTest, ALookupShowsTheWindowUnlessToldNotTo) {
    // A plain lookup makes no window that isn't loaded, yet it shows one that is. Passing (false,
    // false) leaves a preloaded window hidden, and (true, false) creates and shows one that was
    // never loaded.
    EXPECT_FALSE(manager->GetWindow<Dialog>());
    manager->PreLoadWindow<Dialog>();
    EXPECT_FALSE(manager->GetWindow<Dialog>(false, false)->sceneObject()->IsActive());
    EXPECT_TRUE(manager->GetWindow<Dialog>()->IsShown());
    EXPECT_TRUE(manager->GetWindow<OtherDialog>(true, false)->IsShown());
}

TEST_F(WindowManagerTest, SweepsSpareTheWindowsThatAreDeclaredToStay) {
    const Ref<Dialog> dialog = Open();
    const Ref<Survivor> survivor = manager->ShowWindow<Survivor>();
    manager->HideAllWindow();
    // Only "hidden" is noted: this sweep skips the animated phase and its "hide" hook.
    EXPECT_THAT(dialog->Take(), ElementsAre("hidden"));
    EXPECT_THAT(manager->GetAllShownWindows(), ElementsAre(survivor));

    Calls destroyed;
    manager->onWindowDestroy.Add(
        manager, [&](const Ref<BaseWindow>& window) { destroyed.push_back(window->ClassName()); });
    manager->ShowWindow<Dialog>();
    // The dialog is still arriving at this moment, and the sweep must destroy it all the same.
    manager->DestroyAllWindow();
    RunSeconds(kAnimationSeconds);
    EXPECT_THAT(destroyed, ElementsAre(testing::EndsWith("Dialog")));
    // A Ref does not keep a destroyed window usable: it turns false.
    EXPECT_FALSE(dialog);
    EXPECT_THAT(manager->GetAllShownWindows(), ElementsAre(survivor));
}

TEST_F(WindowManagerTest, ASubclassDoesNotInheritTheTemplate) {
    EXPECT_FALSE(manager->ShowWindow<DialogWithoutTemplate>());
    // One failed lookup is reported at three stages in turn: the path, the loading and the
    // creation.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("can't get windowPrefabPath"),
                                          StartsWith("Loaded window prefab is null!"),
                                          HasSubstr("CreateWindow() failed!")));
}

TEST_F(WindowManagerTest, ADelayedActionOutlastsAHideUnlessItDependsOnTheWindowButNeverTheWindow) {
    const Ref<Dialog> dialog = Open();
    Calls ran;
    dialog->DelayDoAction(1, [&] { ran.emplace_back("free"); });
    dialog->DelayDoAction(1, true, [&] { ran.emplace_back("dependent"); });
    dialog->DelayDoAction(3, [&] { ran.emplace_back("too late"); });
    // Both one-second actions are still pending here. The free one runs while the window is hidden
    // and the dependent one is dropped.
    dialog->Hide(false);
    RunSeconds(2);
    // Closing after 2 seconds destroys the window, and the action due at 3 goes with it.
    dialog->Close(false);
    RunSeconds(2);
    EXPECT_THAT(ran, ElementsAre("free"));
}

TEST_F(WindowManagerTest, APoolIsFilledAheadAndTakesEachLoanBackOnce) {
    constexpr std::string_view kStar = "UI/Prefabs/Props/star_eff_small";
    const Ref<Dialog> dialog = Open();
    dialog->PoolSet().PreInitPool(kStar);
    // The holder is named after the last part of the path, with "pool_" in front.
    const Ref<SceneObject> holder = dialog->Require("[UIPoolSet]/pool_star_eff_small");
    const int madeAhead = holder->ChildCount();

    const Ref<IPoolObject> star = dialog->PoolSet().TakeOut(kStar);
    // The count is unchanged, so the loan came from the stock made ahead, and it stays under the
    // holder while it is out.
    EXPECT_EQ(holder->ChildCount(), madeAhead);
    EXPECT_TRUE(dialog->PoolSet().PutBack(star));
    EXPECT_FALSE(dialog->PoolSet().PutBack(star));
    // This template exists, but it has only panels, a widget and hit boxes, nothing that could be
    // handed out as a pool object.
    EXPECT_FALSE(dialog->PoolSet().TakeOut("Test/Window"));
}

} // namespace
} // namespace Game
