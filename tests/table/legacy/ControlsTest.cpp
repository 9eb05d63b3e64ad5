/*
 * Drives the older touch and slider controls, a lobby, an overlay and a spline without a player.
 * Controls are built from small templates, then moved by setting positions or feeding the pointer,
 * and the table's shared data or the objects' transforms show the result. Frames have to run
 * between building a control and using it, because references are checked and input is taken up
 * there.
 */
#include "engine/core/Input.h"
#include "support/TableTest.h"
#include "table/legacy/ServerLobby.h"
#include "table/legacy/controls/CueForce.h"
#include "table/legacy/controls/CueTouch.h"
#include "table/legacy/spline/AnimationSpline.h"

namespace Game {
namespace {

using OlderControlsTest = TableTest;

TEST_F(OlderControlsTest, TheForceBarPullsTheCueBackOnlyWhileTheBallsRest) {
    Start({{0, -5, 0}, {8, 5, 3}});
    const Ref<SceneObject> control = Instantiate(Template(R"(<Object name="control">
        <MenuTouch/><SliderSprite menu="." button="knob" slideObject="knob"/>
        <Object name="knob"><ButtonSprite/></Object>
        <Object name="bar"><SpriteRenderer/><CueForce slider=".." meshRender="." startValue="0"/></Object>
    </Object>)"));
    // The table is handed over before the first frame; the next test shows that a bar still
    // without one then logs an error.
    control->Require<CueForce>("bar")->cueController = &table.Table();
    RunFrames();
    // Places the knob by hand and calls Move(), which passes the new travel on to the bar without
    // any pointer.
    const auto slideTo = [&](float travel) {
        control->Require("knob")->SetLocalPosition({travel, 0, 0});
        control->Require<MySlider>()->Move();
    };
    slideTo(0.5F);
    // With the balls no longer asleep, the slide to 1 must change nothing: cue and bar both stay
    // at the half set before.
    table.Data().allIsSleeping = false;
    slideTo(1);
    EXPECT_FLOAT_EQ(table.Data().cueDisplacement, table.Data().cueMaxDisplacement / 2);
    EXPECT_EQ(control->Require("bar")->LocalScale(), Vec3(0.5F, 1, 1));
}

TEST_F(OlderControlsTest, AForceBarWithoutItsTableLogsAnErrorAndTheGameGoesOn) {
    Start({{0, -5, 0}, {8, 5, 3}});
    const Ref<SceneObject> control = Instantiate(Template(R"(<Object name="control">
        <MenuTouch/><SliderSprite menu="." button="knob" slideObject="knob"/>
        <Object name="knob"><ButtonSprite/></Object>
        <Object name="bar" scale="0.3 1 1"><SpriteRenderer/><CueForce slider=".." meshRender="."/></Object>
    </Object>)"));
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("absent or destroyed")));
    EXPECT_EQ(control->Require("bar")->LocalScale(), Vec3(0.3F, 1, 1));
    // The first TakeErrors() emptied the log, so this shows the error comes once and not on every
    // frame.
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(OlderControlsTest, TheOldLobbyLoadsWithItsReferencesAndRemovesItself) {
    const Ref<SceneObject> lobby = Instantiate(Template(R"(<Object name="lobby">
        <MasterServerLobbyUI connectButton="connect" joinRoomButtons="connect;connect" coinsText="coins"/>
        <Include src="UI/Shared/Button" name="connect"/>
        <Object name="coins"><Label/></Object>
    </Object>)"));
    // References are already bound before a frame has run. After the frame the lobby is destroyed,
    // and its Ref turns false.
    EXPECT_TRUE(lobby->Require<MasterServerLobbyUI>()->coinsText);
    RunFrames();
    EXPECT_FALSE(lobby);
}

TEST_F(OlderControlsTest, AnOverlayIsSpreadToTheScreensShape) {
    Start({{0, -5, 0}, {8, 5, 3}});
    const Ref<SceneObject> overlay = Instantiate(
        Template(R"(<Object name="overlay"><GuiObjects/><Object name="child" pos="3 2"/></Object>)"));
    // Only x is stretched: 3.556 / 3 is about 1.185, which is 16:9 divided by 3:2.
    EXPECT_NEAR(overlay->Child(0)->Position().x, 3.556, 0.001);
    EXPECT_EQ(overlay->Child(0)->Position().y, 2);
    EXPECT_NE(overlay->Child(0)->Layer(), 0);
}

TEST_F(OlderControlsTest, AFingerCountsAsMovingOnlyBeyondHalfAPixel) {
    const Ref<CueTouch> touch = SceneObject::Create("touch")->AddComponent<CueTouch>();
    // The touch is sampled once per call, so each result compares the pointer with where it was at
    // the call before.
    const auto moves = [&] {
        RunFrames();
        touch->MyControleCueThenDraw();
        return touch->FingerInMove();
    };
    Input::Press({10, 10});
    EXPECT_FALSE(moves());
    Input::Move({10.4F, 10});
    EXPECT_FALSE(moves());
    Input::Move({20, 10});
    EXPECT_TRUE(moves());
    // The last position is the one before the current step. The 0.4 pixel step was too small to
    // count as movement but was still recorded.
    EXPECT_EQ(touch->LastTouchPos(), Vec3(10.4F, 10, 0));
    EXPECT_FALSE(moves());
}

TEST_F(OlderControlsTest, AClosedSplineRunsThroughItsNodesAndLoops) {
    std::vector<Ref<SceneObject>> nodes;
    for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 0, 2), Vec3(0, 0, 2)}) {
        nodes.push_back(SceneObject::Create("node"));
        nodes.back()->SetPosition(corner);
    }
    AnimationSpline spline(WrapMode::Loop);
    spline.CreateSpline(nodes, true, true);
    // Closing the spline repeats the first node at the end, giving 5 points for 4 corners, and
    // four sides of 2 make the length 8.
    EXPECT_EQ(spline.length(), 5U);
    EXPECT_EQ(spline.splineLength(), 8);
    EXPECT_EQ(spline.Evaluate(4), Vec3(2, 0, 2));
    // Evaluate() takes a distance along the path. Looping turns -2 into 8 - 2 = 6, the fourth
    // corner.
    EXPECT_EQ(spline.Evaluate(-2), Vec3(0, 0, 2));
    // Distance 3 is halfway along the second side. A straight line would give x = 2; the curve
    // gives (9 * 2 + 9 * 2 - 0 - 0) / 16 = 2.25.
    EXPECT_EQ(spline.Evaluate(3), Vec3(2.25F, 0, 1)) << "a smooth side bulges";
    EXPECT_NEAR(spline.GetNormalVector(3, 0.01F).x, -1, 0.01);
    spline.SetWrapMode(WrapMode::PingPong);
    // Ping-pong mirrors -2 to 2, so the same distance now lands on the second corner.
    EXPECT_EQ(spline.Evaluate(-2), Vec3(2, 0, 0));

    RunFrames();
    float step = 3;
    Vec3 velocity(0);
    spline.AnimationSlider(*nodes[0], 0.6F, step, velocity, 1, true);
    // The step is advanced in place: 0.6 a second over a frame of 1/60 second adds 0.01. The
    // object then faces along the second side, toward +z.
    EXPECT_FLOAT_EQ(step, 3.01F);
    EXPECT_NEAR(nodes[0]->Forward().z, 1, 0.001);
}

} // namespace
} // namespace Game
