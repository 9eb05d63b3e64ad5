/*
 * Checks how touches turn the cue and what the aiming overlay draws. The fixture lays out four
 * balls so that each heading from the cue ball means something: 90 points at ball 2, 0 at ball 8,
 * 180 at ball 9, 270 at the near left end, and 45 at no ball. The tests set a heading, send
 * touches in screen points and read back the heading or the last overlay data.
 */
#include "support/TableTest.h"
#include "table/VectorOperator.h"
#include "widgets/UIRoot.h"

namespace Game {
namespace {

class AimTest : public TableTest {
protected:
    AimTest() {
        // Added before the layout starts, so that `drawn` also catches what the start draws.
        table.Facade().OnDrawLineAndSphere.Add(this, [this](const IBallAimData& data) { drawn = data; });
        Start({{0, -14, 0}, {2, -4, 0}, {8, -14, 2.5F}, {9, -14, -6}});
    }

    /// How far the cue turns when the finger goes 10 degrees clockwise round the cue ball, `lever` from it.
    float TurnByDrag(float from, float lever = 6) {
        rig::Aim(from);
        const Vec3 arm = kRight * lever;
        table.Table().TouchMoveDispatcher(OnScreen(At(0) + arm),
                                          OnScreen(At(0) + VectorOperator::Turned(arm, 10)));
        // The difference of angles, not of numbers, so a turn past 360 still counts as a small
        // one.
        return DeltaAngle(from, AimHeading());
    }

    void Tap(int id) {
        table.Table().TouchBeginDispatcher(OnScreen(At(id)));
        table.Table().TouchEndDispatcher(OnScreen(At(id)));
        // Gives the cue time to finish its swing.
        table.RunSeconds(0.5);
    }

    IBallAimData drawn;
};

TEST_F(AimTest, ARoundStartsWithTheCueNearTheLowestBallButNotOnIt) {
    // Heading 90 would be straight at ball 2; the cue starts 10, 15 or 20 degrees to one side.
    EXPECT_THAT(std::round(std::abs(AimHeading() - 90)), testing::AnyOf(10, 15, 20));
    EXPECT_TRUE(table.Ball(2).curTargetEff.IsShown());
    EXPECT_FALSE(table.Ball(8).curTargetEff.IsShown());
}

TEST_F(AimTest, ADragTurnsFasterUpCloseAndSlowerFarOffOrOnATarget) {
    const float plain = TurnByDrag(45);
    EXPECT_NEAR(plain, 10, 0.1);
    EXPECT_NEAR(TurnByDrag(270), 2 * plain, 0.01);
    // At 98 the line passes ball 2 by 10 * sin 8 = 1.39, more than the 0.7 of a ball's width, so
    // the cue looks far down the table.
    EXPECT_NEAR(TurnByDrag(98), 0.8 * plain, 0.1);
    EXPECT_NEAR(TurnByDrag(90), 0.35 * plain, 0.01);
    // The mark is gone although the cue still meets the ball: 3.5 degrees over a distance of 10
    // are 0.61 to the side, less than 0.7.
    EXPECT_FALSE(table.Ball(2).curTargetEff.IsShown());

    table.Facade().SetTouchCueLookDir(true, false);
    EXPECT_NEAR(TurnByDrag(45), 0, 1e-3);
    // Undone first, so that the next zero comes from `SetCueEnabel` alone.
    table.Facade().SetTouchCueLookDir(false, false);
    table.Facade().SetCueEnabel(false);
    EXPECT_NEAR(TurnByDrag(45), 0, 1e-3);
}

TEST_F(AimTest, ADragIsMeasuredOnTheScreenWhereTheCueBallLiesDeeperThanTheFinger) {
    // The finger is at depth 0 and the cue ball at the camera's height below it, so the shorter the lever on
    // the screen, the less a turn of the finger turns the cue.
    const double depth = table.Data().currentCamera->transform()->Position().y - At(0).y;
    // How many pixels one unit of the table takes on the screen.
    const double pixels = glm::distance(OnScreen(At(0)), OnScreen(At(0) + kRight));
    for (const float lever : {2.5F, 6.0F, 12.0F}) {
        const double reach = lever * pixels;
        // The angle between two arms of length `reach` that stand 10 degrees apart and share the
        // same depth. With a reach equal to the depth the turn is only about 7.07 degrees; with a
        // far longer reach it nears 10.
        const double turn = std::acos((reach * reach * std::cos(glm::radians(10.0)) + depth * depth) /
                                      (reach * reach + depth * depth));
        EXPECT_NEAR(TurnByDrag(45, lever), glm::degrees(turn), 0.01) << "lever " << lever;
    }
}

TEST_F(AimTest, ATapSwingsTheCueOnlyToABallThatMayBePotted) {
    rig::Aim(45);
    Tap(8);
    Tap(9);
    // Balls 8 and 9 would have swung the cue to 0 and 180.
    EXPECT_NEAR(AimHeading(), 45, 1e-3);
    Tap(2);
    EXPECT_NEAR(AimHeading(), 90, 1e-3);
}

TEST_F(AimTest, TheOverlayShowsThePathsOrAWarning) {
    constexpr float kShortest = 0.99F * 0.35F;
    // Over a distance of 10 this passes the centre of ball 2 by 0.35, half of the 0.7 between
    // touching centres, and the sine of 30 degrees is one half.
    rig::Aim(90 + glm::degrees(std::asin(0.035F))); // A cut of 30 degrees.
    EXPECT_EQ(drawn.style, BallAimStyle::Normal);
    EXPECT_NEAR(glm::distance(drawn.CirclePos, At(2)), 0.7, 1e-4);
    // The cut shares out a length of 7 between the two lines: 7 * sin 30 = 3.5 for the cue ball
    // and 7 * cos 30 = 6.062 for the ball it hits.
    EXPECT_NEAR(glm::distance(drawn.LineStart_SrcBall, drawn.LineEnd_SrcBall), 3.5 + kShortest, 1e-2);
    EXPECT_NEAR(glm::distance(drawn.LineStart_CollideBall, drawn.LineEnd_CollideBall), 6.062 + kShortest,
                1e-2);

    rig::Aim(180);
    EXPECT_EQ(drawn.style, BallAimStyle::Warning);
    EXPECT_FALSE(drawn.HasLine_SrcBall || drawn.HasLine_CollideBall);

    rig::Aim(45);
    EXPECT_TRUE(drawn.HasLine_SrcBall && !drawn.HasLine_CollideBall);
    // The cue ball's centre stops one radius, 0.35, short of 8, and the line then mirrors from 45
    // to 135.
    EXPECT_NEAR(drawn.CirclePos.z, 7.65, 1e-4);
    EXPECT_NEAR(rig::Heading(drawn.LineEnd_SrcBall - drawn.CirclePos), 135, 1e-2);
}

TEST_F(AimTest, TheTableStaysBetweenTheControlsWhenTheScreenChangesShape) {
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)}) {
        Screen::Resize(size);
        const Vec2 lowerLeft = Vec2(OnScreen({-18.1F, 0, -10.1F})) / UIRoot::PixelsPerUnit();
        const Vec2 upperRight = (Vec2(size) - Vec2(OnScreen({18.1F, 0, 10.1F}))) / UIRoot::PixelsPerUnit();
        // The left, right and top margins have a lower limit. The next check keeps the tighter of
        // right and top close to it, so the table is also as large as it may be; below, it only
        // has to stay on the screen.
        EXPECT_GE(std::min({lowerLeft.x, upperRight.x, upperRight.y}), 150) << size.x;
        EXPECT_LT(std::min(upperRight.x, upperRight.y), 160) << size.x;
        EXPECT_GT(lowerLeft.y, 0) << size.x;
    }
}

TEST_F(AimTest, ALayoutWithoutACueBallGetsOneOnTheHeadSpot) {
    Start({{8, 3, 3}});
    EXPECT_EQ(table.Data().ballControllers.front()->id, 0);
    EXPECT_EQ(At(0), Vec3(-8, 0.35F, 0));
}

} // namespace
} // namespace Game
