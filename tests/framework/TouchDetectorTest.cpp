/*
 * Feeds presses, moves and releases to a TouchDetector and compares the calls it makes, noted as
 * short strings. The input is queued before frames run, and the detector turns it into begin, stay
 * and end calls as they pass. The interface has one button that can swallow a touch and one widget
 * that can serve as the touch range.
 */
#include "framework/input/TouchDetector.h"

#include "support/WorldTest.h"
#include "widgets/Widget.h"

namespace Game {
namespace {

using testing::ElementsAre;

class Touching : public WorldTest {
protected:
    Touching() {
        detector->onTouchBegin = Note("begin");
        detector->onTouchStay = Note("stay");
        detector->onTouchEnd = Note("end");
        RunFrames();
    }

    // Each note holds the kind of call, the horizontal offset to one decimal, and "moved" if the
    // touch has moved. The lambda keeps only a view of the name, so pass a literal or other text
    // that outlives the detector.
    TouchDetector::TouchDelegate Note(std::string_view call) {
        return {detector, [this, call](const TouchInfo& touch) {
                    calls.push_back(fmt::format("{} {:.1f}{}", call, touch.offset_Normalized.x,
                                                touch.isMoved ? " moved" : ""));
                }};
    }

    Ref<SceneObject> root = Instantiate(Template(R"(
        <Object>
          <UIRoot/>
          <Object name="panel">
            <Panel/>
            <Object name="button" pos="-800 0"><Widget size="100"/><HitBox/></Object>
            <Object name="range" pos="500 0"><Widget size="200"/></Object>
          </Object>
          <TouchDetector/>
        </Object>)"));
    Ref<TouchDetector> detector = root->Require<TouchDetector>();
    std::vector<std::string> calls;
};

TEST_F(Touching, AHandQuickerThanAFrameLosesNothingAndASecondFingerIsIgnored) {
    Input::Press({960, 540});
    Input::Press({100, 100}, 1);
    Input::Move({1440, 540});
    Input::Release();
    RunFrames(5);
    // Without a range widget the offset is measured from the screen's centre in half widths: (1440
    // - 960) / 960 = 0.5. The press by finger 1 leaves no trace.
    EXPECT_THAT(calls, ElementsAre("begin 0.0", "stay 0.5 moved", "end 0.5 moved"));
}

TEST_F(Touching, ATouchThatBeginsOnTheInterfaceIsLeftAloneUnlessThatPartIsExcluded) {
    const auto slideOffTheButton = [this] {
        // The button lies 800 left of the centre, at x = 960 - 800 = 160. Where the touch begins
        // decides its fate, so sliding off the button does not bring it to life.
        Input::Press({160, 540});
        Input::Move({960, 540});
        Input::Release();
        RunFrames(4);
    };
    slideOffTheButton();
    EXPECT_THAT(calls, testing::IsEmpty());
    detector->excludeColliders = {root->Require("panel/button")};
    slideOffTheButton();
    EXPECT_EQ(calls.size(), 3);
}

TEST_F(Touching, ARangeHoldsAtAnyScreenSizeAndDisablingDropsTheTouchSilently) {
    detector->touchRangeWidget = root->Require("panel/range")->FindComponent<widgets::Widget>();
    Screen::Resize({960, 540});
    // At half size the range is centred on x = 480 + 250 = 730 and reaches 50 to each side. The
    // press at 480 is outside and ignored; 755 gives 25 / 50 = 0.5, and the move to 0 is clamped
    // to -1.
    Input::Press({480, 270});
    Input::Release();
    Input::Press({755, 270});
    Input::Move({0, 270});
    RunFrames(4);
    // The touch is forgotten without an end call, and the release that comes after re-enabling
    // belongs to no touch.
    detector->SetEnabled(false);
    detector->SetEnabled(true);
    Input::Release();
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("begin 0.5", "stay -1.0 moved"));
}

} // namespace
} // namespace Game
