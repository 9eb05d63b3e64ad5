/*
 * Plays taps, drags, wheel turns and key presses against small scenes written as XML, then checks
 * which objects were clicked, where a list came to rest or what a text field holds. Scenes whose
 * clicks matter go through `ShowAndListen`, which makes hit boxes report into `clicks`; the order
 * of names there is the order of the clicks. Input sent straight through `Input` is followed by
 * running frames before the effect is read.
 */
#include "support/InterfaceTest.h"
#include "widgets/TextInput.h"
#include "widgets/input/EventListener.h"
#include "widgets/scroll/ScrollView.h"

namespace widgets {
namespace {

using namespace engine;
using testing::ElementsAre;

class TouchTest : public InterfaceTest {
protected:
    // Only boxes that exist when the scene is shown are hooked. A click records the name of the
    // object that carries the box.
    Ref<SceneObject> ShowAndListen(std::string_view xml) {
        const auto window = Show(xml);
        for (const Ref<HitBox>& box : window->FindComponentsInChildren<HitBox>()) {
            EventListener::Get(box->sceneObject())->onClick.Add(root, [this](const Ref<SceneObject>& object) {
                clicks.push_back(object->Name());
            });
        }
        return window;
    }

    std::vector<std::string> clicks;
};

TEST_F(TouchTest, OnlyTheTopmostHitBoxIsClickedAndOnlyIfTheFingerStaysOnIt) {
    const auto window = ShowAndListen(R"(<Object>
        <Object name="front"><Panel depth="5"/><Widget size="100"/><HitBox/></Object>
        <Object name="clear mask"><Widget size="1000" alpha="0"/><HitBox/></Object>
        <Object pos="300 0"><Widget alpha="0"/><Object name="faded"><HitBox size="100"/></Object></Object></Object>)");
    // Both boxes cover this point. The first expected name is "front", so depth 5 beats the mask
    // that comes later in the scene.
    Tap({0, 0});
    // "faded" lies here under a parent with alpha 0 and gets no click. The mask's own alpha is 0
    // too, yet it is the one clicked.
    Tap({300, 0});
    Drag({0, 0}, {200, 0});
    // "front" reaches from -50 to 50, so this drag ends on it and gives the last expected click,
    // while the one before it ended at 200 and gave none.
    Drag({-30, 0}, {30, 0});
    Press({0, 0});
    Input::CancelTouches();
    RunFrames(2);
    Press({0, 0});
    // The pressed object is gone before the finger lifts: the release must neither click it nor
    // fall through to the mask.
    DestroyImmediately(window->Require("front"));
    Release();
    EXPECT_THAT(clicks, ElementsAre("front", "clear mask", "front"));
}

// Ten items of 100 fill 1000 units behind a window of 400, so the list can travel 600.
TEST_F(TouchTest, DragOnAnItemScrollsWithoutClickingAndTheListSpringsBack) {
    const auto list = ShowAndListen(R"(<Object><Panel clip="300 400"/><ScrollView/>
        <Repeat from="0" to="9"><Object name="item${i}" pos="0 ${150 - i * 100}">
          <Widget size="300 100"/><HitBox/><DragScrollView/></Object></Repeat></Object>)");
    // item4 is centred here (150 - 400 = -250), but the clip ends at -200, so no click may arrive.
    Tap({0, -250});
    Drag({0, -150}, {0, -100}, 5);
    RunSeconds(2);
    EXPECT_GT(list->LocalPosition().y, 80) << "it glides on after the finger has left";

    // Three flicks of 340 ask for 1020, well past the end at 600, to which the list must return.
    for (int flick = 0; flick < 3; ++flick) {
        Drag({0, -150}, {0, 190}, 4);
    }
    RunSeconds(2);
    EXPECT_NEAR(list->LocalPosition().y, 600, 0.5);
    // With the list at 600, item9 has moved from -750 to -150.
    Tap({0, -150});
    EXPECT_THAT(clicks, ElementsAre("item9"));

    list->Require<ScrollView>()->ResetPosition();
    EXPECT_NEAR(list->LocalPosition().y, 0, 0.01);
}

TEST_F(TouchTest, TheWheelScrollsTheListUnderThePointerAsADragWouldWithinItsLimits) {
    const auto list = ShowAndListen(R"(<Object><Panel clip="300 400"/><ScrollView/>
        <Repeat from="0" to="9"><Object name="item${i}" pos="0 ${150 - i * 100}">
          <Widget size="300 100"/><HitBox/><DragScrollView/></Object></Repeat></Object>)");
    // Turns the wheel over a point of the scene and returns the list's height once the frame has
    // run.
    const auto turn = [&](Vec2 point, float notches) {
        Input::TurnWheel(UIRoot::WorldToScreen(point), {0, notches});
        RunFrames();
        return list->LocalPosition().y;
    };
    EXPECT_NEAR(turn({0, -150}, -1), 120, 0.01) << "a notch towards the player shows what lies below";
    RunSeconds(2);
    EXPECT_NEAR(list->LocalPosition().y, 120, 0.01) << "it does not glide on";
    EXPECT_NEAR(turn({400, 0}, -1), 120, 0.01) << "beside the list";

    // From 120, two notches of 120 lead past the top at 0.
    EXPECT_LT(turn({0, 0}, 2), 0) << "two notches at once";
    RunSeconds(2);
    EXPECT_NEAR(list->LocalPosition().y, 0, 0.5) << "it springs back to its top";
    // Eight notches ask for 960, more than the 600 there are.
    for (int notch = 0; notch < 8; ++notch) {
        turn({0, 0}, -1);
    }
    RunSeconds(2);
    EXPECT_NEAR(list->LocalPosition().y, 600, 0.5) << "and to its end";

    Press({0, 0});
    Input::Move(UIRoot::WorldToScreen({0, -40}));
    RunFrames();
    const float dragged = list->LocalPosition().y;
    EXPECT_EQ(turn({0, 0}, 1), dragged) << "not while a finger drags it";
    Release();
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(TouchTest, TheWheelMovesASidewaysListAlongOrGoesToWhoeverTurnsItsPages) {
    const auto list = Show(R"(<Object><Panel clip="400 100"/><ScrollView movement="Horizontal"/>
        <Repeat from="0" to="9"><Object pos="${i * 100 - 150} 0">
          <Widget size="100"/><HitBox/><DragScrollView/></Object></Repeat></Object>)");
    const auto view = list->Require<ScrollView>();
    // One notch moves the list by 120 whichever axis is turned: down or right takes x further
    // below zero, up brings it back.
    const auto turn = [&](Vec2 notches) {
        Input::TurnWheel(UIRoot::WorldToScreen({0, 0}), notches);
        RunFrames();
        return list->LocalPosition().x;
    };
    EXPECT_NEAR(turn({0, -1}), -120, 0.01);
    EXPECT_NEAR(turn({1, 0}), -240, 0.01) << "a turn to the right";
    EXPECT_NEAR(turn({0, 1}), -120, 0.01);

    std::vector<int> pages;
    // From here on the handler gets the notches and the list stays at -120. Down counts as
    // positive and left as negative, hence 2 and -1; 0.4 of a notch reports nothing.
    view->onWheel.Add(root, [&](int notches) { pages.push_back(notches); });
    turn({0, -2});
    turn({-1, 0});
    EXPECT_NEAR(turn({0, 0.4F}), -120, 0.01);
    EXPECT_THAT(pages, ElementsAre(2, -1));
}

// The 9 comes before the focus. Of "1x234" the x is no digit and the 4 is one too many, which
// leaves 123, and Backspace makes it 12. The tap at 500 is off the label, so the 7 is lost.
TEST_F(TouchTest, TextInputTakesKeysOnlyWhileItHasTheFocus) {
    const auto input = Show(R"(<Object><Label size="200 60"/><HitBox/>
        <TextInput label="." digitsOnly="true" maxLength="3"/></Object>)")
                           ->Require<TextInput>();
    Input::Type("9");
    RunFrames();
    Tap({0, 0});
    Input::Type("1x234");
    RunFrames();
    Input::PressKey(Key::Backspace);
    RunFrames();
    Tap({500, 0});
    Input::Type("7");
    RunFrames();
    EXPECT_EQ(input->Value(), "12");
}

} // namespace
} // namespace widgets
