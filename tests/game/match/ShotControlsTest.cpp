/*
 * Tests what a shot is steered with and what the match display draws for it. The tests on the
 * fixture drive a running level with scripted touches, then compare the table's state or the place
 * of widgets on screen with what the shot should give. The score bar, the spline and the endless
 * strip are called directly, without a match, so their expected values can be worked out by hand.
 */
#include "framework/util/GameUtil.h"
#include "game/match/MatchTest.h"
#include "match/controls/BallHitPoint.h"
#include "match/controls/EndlessStrip.h"
#include "match/hud/BallAimLineWindow.h"
#include "match/score/GameScorePanel.h"
#include "match/score/StarEff.h"
#include "support/InterfaceTest.h"
#include "table/GameResponse.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/Geometry.h"
#include "widgets/Sprite.h"

namespace Game {
namespace {

class ShotControlsTest : public MatchTest {
protected:
    ShotControlsTest() {
        Start();
        // Aim 0 points along +z and meets ball 1, aim 90 points along +x and meets ball 9, and the
        // black lies opposite ball 1. The tests below count on these directions.
        Do("level 10002 [[0,0,0],[1,0,5],[8,0,-5],[9,6,0]]; wait 0.6");
    }
};

TEST_F(ShotControlsTest, TheArmStrikesOnlyAfterAPullAndNeverFromUnderAWindow) {
    const Vec2 top = OnScreen("pos_top");
    const Vec2 bottom = OnScreen("pos_bottom");
    // Screen y grows upwards, so moving to 0 pulls the arm down as far as the screen goes and 1080
    // pushes it back up. The label has to stop at 100 and at 0.
    Do(fmt::format("down {0} {1}; move {0} 0", top.x, top.y));
    EXPECT_EQ(TextOf("label_force"), "100");
    Do(fmt::format("move {} 1080", top.x));
    EXPECT_EQ(TextOf("label_force"), "0");
    // Three things that must not strike: letting go of an arm pushed back to zero, a tap at the
    // bottom without a pull, and a full pull while the menu lies over the table. The round would
    // no longer be 1 if one of them did.
    Do(fmt::format("up; down {} {}; up; tap btn_menu; until GameMenuWindow", bottom.x, bottom.y));
    Drag(top, bottom);
    Do("tap btn_playon; wait 1");
    EXPECT_EQ(Table()["resting"], Json(true));
    EXPECT_EQ(Count("round"), 1);

    PullArm(0.5F);
    Do("wait 0.4");
    EXPECT_EQ(Table()["resting"], Json(false));
    EXPECT_FALSE(IsVisible("bg_ball_arm"));
    EXPECT_FALSE(IsVisible("ruler"));
}

TEST_F(ShotControlsTest, TheRulerTurnsTheCueFinelyAndNeverRunsOutOfScale) {
    Do("aim 45");
    const Vec2 ruler = OnScreen("bg_ruler");
    // Two long drags in the same direction take the scale further than one could; the other three
    // bring the sum back to zero.
    for (const float pixels : {500.0F, 500.0F, -450.0F, -450.0F, -100.0F}) {
        const float before = Aim();
        Drag(ruler, ruler + Vec2(0, pixels));
        // Both the turn and the drag are signed, so a positive quotient also proves that opposite
        // drags turn the cue opposite ways. A drag of 500 has to turn it by more than 1 and at
        // most 10 degrees.
        const float degreesAPixel = DeltaAngle(before, Aim()) / pixels;
        EXPECT_THAT(degreesAPixel, testing::AllOf(testing::Gt(0.002F), testing::Le(0.02F)));

        const Rect window = Part("bg_ruler")->Require<Widget>()->WorldRect();
        float covered = 0;
        // The visible heights of the scale's sprites are added up. A gap between them makes the
        // sum smaller than the window, an overlap makes it larger.
        for (const auto& scale : Part("bg_ruler")->FindComponentsInChildren<Sprite>()) {
            covered += Intersection(scale->WorldRect(), window).height;
        }
        EXPECT_NEAR(covered, window.height, 0.1F);
    }
}

TEST_F(ShotControlsTest, TheMouseWheelNeitherAimsNorStrikes) {
    Do("aim 45");
    const float aim = Aim();
    for (const Vec2 point : {BallOnScreen(0), BallOnScreen(9), OnScreen("bg_ruler"), OnScreen("pos_top")}) {
        for (const float notches : {3.0F, -3.0F}) {
            Input::TurnWheel(point, {0, notches});
            Do("wait 0.3");
        }
    }
    // Compared exactly, since nothing at all may have touched the aim.
    EXPECT_EQ(Aim(), aim);
    EXPECT_EQ(Table()["resting"], Json(true));
    EXPECT_EQ(Count("round"), 1);
}

TEST_F(ShotControlsTest, TheHitPointStaysOnTheBallSnapsAndIsPlayedOnce) {
    Do("tap btn_BallHitPoint");
    const Ref<BallHitPoint> picker = FindObjectOfType<BallHitPoint>();
    const Vec2 center = OnScreen("ball_container");
    // Offsets from the ball's centre, with the hit point expected for each. 140 gives 0.5, so the
    // radius is 280. (-600, 450) lies outside and is drawn back along its direction to length 1.
    // (60, -60) would be about (0.21, -0.21) and snaps to the centre; (30, -220) would be about
    // (0.11, -0.79) and snaps to the bottom edge.
    const std::pair<Vec2, Vec2> releases[] = {
        {{140, 140}, {0.5F, 0.5F}}, {{-600, 450}, {-0.8F, 0.6F}}, {{60, -60}, {0, 0}}, {{30, -220}, {0, -1}}};
    for (const auto& [offset, expected] : releases) {
        Drag(center, center + offset);
        EXPECT_LT(glm::distance(picker->GetNormalizeHitPoint(), expected), 0.01F) << offset.x;
    }

    // The last release snapped from beside the bottom edge; the button's dot stays where the drag left it,
    // also once the picker is closed.
    const Vec3 dot = Part("red_point")->LocalPosition();
    EXPECT_GT(dot.x, 1);
    Do("down 300 100; up");
    EXPECT_FALSE(IsVisible("ball_container/ball"));
    EXPECT_EQ(Part("red_point")->LocalPosition(), dot);
    ShootAt(1, 0.6F);
    Do("rest");
    EXPECT_LT(BallOnScreen(0).y, 650) << "back spin draws the cue ball back";
    // The stroke uses the spin up, so the next one starts from a centre hit again.
    EXPECT_EQ(picker->GetNormalizeHitPoint(), Vec2(0));
}

TEST_F(ShotControlsTest, TheOverlayLiesOnTheBallsAndTheControlsOffThePocketsAtEveryShape) {
    Do("aim 0");
    for (const char* size : {"1920x1080", "1440x1080", "2340x1080", "1260x540"}) {
        SCOPED_TRACE(size);
        Do(fmt::format("resize {}; wait 0.1", size));
        // Balls 0 and 1 lie five table units apart, which gives the scale at this screen size: 500
        // pixels between them make 100 a unit and a radius of 35. It has to be measured again
        // after each resize.
        const float ballRadius = (BallOnScreen(1).y - BallOnScreen(0).y) / 5 * 0.35F;
        // The aim line starts at the rim of the cue ball. The circle shows the cue ball at the
        // moment of contact, so its centre is two radii short of ball 1.
        EXPECT_LT(glm::distance(OnScreen("line1"), BallOnScreen(0) + Vec2(0, ballRadius)), 1.5F);
        EXPECT_LT(glm::distance(OnScreen("circle"), BallOnScreen(1) - Vec2(0, 2 * ballRadius)), 1.5F);

        // Half the side of the square kept free around a pocket, so the square is 2.4 table units
        // wide.
        const float reach = GameUtil::WorldLength_To_UILength(1.2F);
        for (int pocket = 0; pocket < 6; ++pocket) {
            const Vec2 center = GameUtil::TransformWorldPos_To_UIWorldPos(
                GameResponse::Instance()->GetHoleById(pocket)->Position());
            const Rect mouth = Rect::FromCorners(center - reach, center + reach);
            for (const auto& widget :
                 Part("Panel_GamePlaySingle(Clone)")->FindComponentsInChildren<Sprite>()) {
                // Sprites inside a clipping panel are let off, because their rectangles may reach
                // beyond the part that is drawn.
                const bool isClipped = widget->sceneObject()->FindComponentInParent<Panel>()->Clips();
                EXPECT_TRUE(isClipped || !Overlap(widget->WorldRect(), mouth))
                    << widget->sceneObject()->Path();
            }
        }
    }
}

TEST_F(ShotControlsTest, TheOverlayDrawsEachLineFromWhereTheTableStartsItToWhereItEndsIt) {
    IBallAimData aim;
    aim.HasLine_SrcArm = aim.HasLine_SrcBall = aim.HasCircle = true;
    aim.CirclePos = {12, 0, 3};
    aim.CircleRadius = 0.35F;
    const std::tuple<std::string_view, Vec3, Vec3> lines[] = {
        {"line1", {7, 0, 3}, {12, 0, 3}},        // five units along the table
        {"line2", {15, 0, 7}, {17.5F, 0, 9.5F}}, // a rebound that runs on over a corner pocket
    };
    // The same table of points feeds the overlay here and the expectations below, so the two can't
    // drift apart.
    std::tie(std::ignore, aim.LineStart_SrcArm, aim.LineEnd_SrcArm) = lines[0];
    std::tie(std::ignore, aim.LineStart_SrcBall, aim.LineEnd_SrcBall) = lines[1];
    UIManager::Instance()->GetWindow<BallAimLineWindow>(false, false)->SetLine(aim);

    const auto onScreen = [](Vec3 onTable) {
        return UIRoot::WorldToScreen(GameUtil::TransformWorldPos_To_UIWorldPos(onTable));
    };
    for (const auto& [name, start, end] : lines) {
        const Ref<Widget> line = Part(name)->Require<Widget>();
        // A line is a widget laid along its own x axis: its origin is the start, and local x =
        // Width is the drawn end. Going through the transform takes in its rotation and scale.
        const Vec2 drawnEnd = UIRoot::WorldToScreen(line->transform()->TransformPoint({line->Width(), 0, 0}));
        EXPECT_LT(glm::distance(OnScreen(name), onScreen(start)), 1.0F) << name;
        EXPECT_LT(glm::distance(drawnEnd, onScreen(end)), 2.0F) << name;
    }
}

TEST_F(ShotControlsTest, TheOverlayWarnsOfAWrongBall) {
    const auto ring = [] { return Part("circle")->Require<Widget>("fg")->Tint(); };
    Do("aim 0");
    EXPECT_EQ(ring(), kWhite);
    EXPECT_EQ(Part("line3")->Require<Widget>("fg")->Tint(), Color::FromBytes(231, 178, 2));
    // The cue now points at ball 9, which is the wrong one here: the ring turns red and the two
    // lines after the contact are gone.
    Do("aim 90");
    EXPECT_EQ(ring(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(Part("line2") || Part("line3"));
}

TEST(GameScorePanel, EachStarHasAThirdOfTheBar) {
    LevelSetInfoDetail level;
    level.SetLevelStar1Point(1000);
    level.SetLevelStar2Point(2000);
    level.SetLevelStar3Point(6000);
    // Within a third the bar grows evenly: 500 is half way to the first star, 0.33 / 2 = 0.165,
    // and 4000 is half way from 2000 to 6000, 0.66 + 0.17 = 0.83. A score of 10 would come to
    // 0.0033 by that rule but is expected at 0.037, so a very low score is lifted. Past the last
    // star the bar stays at 1.
    for (const auto& [score, progress] :
         {std::pair(0, 0.0F), {10, 0.037F}, {500, 0.165F}, {1500, 0.495F}, {4000, 0.83F}, {9000, 1.0F}}) {
        EXPECT_NEAR(GameScorePanel::CalculateProgress(level, score), progress, 1e-5F) << score;
    }
}

TEST(StarEff, TheSplinePassesThroughItsPoints) {
    const std::array points{Vec3(0, 0, 0), Vec3(4, 8, 0), Vec3(16, 0, 0)};
    // Three points make two sections of equal share, so t = 0.5 is the middle point. Half way
    // through a section the curve is (-a + 9b + 9c - d) / 16. Before the first point, a is
    // mirrored to (-4, -8, 0), which at 0.25 gives x = (4 + 36 - 16) / 16 = 1.5 and y = (8 + 72 -
    // 0) / 16 = 5.
    for (const auto& [t, expected] :
         {std::pair(0.0F, points[0]), {0.25F, {1.5F, 5, 0}}, {0.5F, points[1]}, {1.0F, points[2]}}) {
        EXPECT_LT(glm::distance(StarEff::CRSpline(points, t), expected), 1e-4F) << t;
    }
    // A flight that ends where it starts closes the path: its last section bends back onto the start.
    const std::array closed{Vec3(0, 0, 0), Vec3(4, 8, 0), Vec3(0, 0, 0)};
    // With the start as the neighbour beyond the end, this is 9/16 of (4, 8). An open path would
    // mirror that neighbour to (-4, -8) and come out at (2.5, 5).
    EXPECT_LT(glm::distance(StarEff::CRSpline(closed, 0.75F), Vec3(2.25F, 4.5F, 0)), 1e-4F);
}

class EndlessStripTest : public InterfaceTest {
protected:
    EndlessStripTest() {
        const Ref<SceneObject> reel = Show(R"(<Object>
            <Object name="p1" pos="0 100"><Sprite sprite="white" size="100"/></Object>
            <Object name="p2" pos="0 0"><Sprite sprite="white" size="100"/></Object>
            <Object name="p3" pos="0 -100"><Sprite sprite="white" size="100"/></Object></Object>)");
        for (const char* name : {"p1", "p2", "p3"}) {
            strip.pictures.push_back(reel->Require<Widget>(name));
        }
        strip.onWrap = [this](const Ref<Widget>& picture) {
            wrapped.push_back(picture->sceneObject()->Name());
        };
    }

    std::vector<float> Places() const {
        std::vector<float> places;
        for (const Ref<Widget>& picture : strip.pictures) {
            places.push_back(picture->transform()->LocalPosition().y);
        }
        return places;
    }

    // Three pictures 100 high fill the span from 150 to -150 exactly at the start.
    EndlessStrip strip{.top = 150, .bottom = -150, .maxStep = 80};
    std::vector<std::string> wrapped;
};

TEST_F(EndlessStripTest, APictureThatLeavesComesBackAtTheOtherEndOneAStep) {
    strip.Move(-60);
    EXPECT_THAT(Places(), testing::ElementsAre(40, -60, -160));
    EXPECT_TRUE(wrapped.empty());

    // Two steps of at most 80: the lowest leaves in the first and goes on top of the first picture.
    strip.Move(-100);
    // The first step of -80 gives -40, -140 and -240. The upper edge of p3 is then at -190, below
    // the bottom, so it moves to -40 + 100 = 60. The remaining -20 leads to the places expected
    // here.
    EXPECT_THAT(Places(), testing::ElementsAre(-60, -160, 40));
    EXPECT_THAT(wrapped, testing::ElementsAre("p3"));

    strip.Move(110);
    EXPECT_THAT(Places(), testing::ElementsAre(50, -50, 150));
    strip.Move(50);
    // The move takes p3 to 200, where its lower edge just touches the top at 150. That already
    // counts as having left, so it goes 100 below the lowest picture, to -100.
    EXPECT_THAT(Places(), testing::ElementsAre(100, 0, -100));
    EXPECT_THAT(wrapped, testing::ElementsAre("p3", "p3"));

    // Zero means that a move isn't cut up: the -5 arrives in one piece.
    strip.maxStep = 0;
    strip.Move(-5);
    EXPECT_THAT(Places(), testing::ElementsAre(95, -5, -105));
}

TEST_F(EndlessStripTest, AWrappedPictureKeepsTheSpacingOfTheLayout) {
    const Ref<SceneObject> parent = SceneObject::Create("strip");
    // The pictures are 20 high but stand 30 apart, so one that was put back by its height alone
    // would end up 10 too close to its neighbour.
    EndlessStrip spaced{.top = 40, .bottom = -40, .maxStep = 18, .spacing = 30};
    for (const float y : {30.0F, 0.0F, -30.0F}) {
        const Ref<Widget> picture = SceneObject::Create("scale", parent)->AddComponent<Widget>();
        picture->SetSize({10, 20});
        picture->transform()->SetLocalPosition({0, y, 0});
        spaced.pictures.push_back(picture);
    }
    for (const float move : {-25.0F, -25.0F, 60.0F, 60.0F}) {
        spaced.Move(move);
        std::vector<float> ys;
        for (const Ref<Widget>& picture : spaced.pictures) {
            ys.push_back(picture->transform()->LocalPosition().y);
        }
        // Wrapping changes which picture is on top, so only the distances between sorted places
        // can be compared.
        std::ranges::sort(ys);
        EXPECT_NEAR(ys[1] - ys[0], 30, 1e-3F) << move;
        EXPECT_NEAR(ys[2] - ys[1], 30, 1e-3F) << move;
    }
}

} // namespace
} // namespace Game
