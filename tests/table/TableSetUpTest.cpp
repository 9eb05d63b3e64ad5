/*
 * Checks how a table is put together and how balls, cue and sounds behave on it. The fixtures
 * supply a world or a running table; a test lays out balls by number and place, changes something
 * through the table's own objects, lets time run and reads back positions and flags. The
 * controller is reached through its generator, so it can be compared between one table and the
 * next.
 */
#include "engine/audio/AudioSource.h"
#include "support/TableTest.h"
#include "table/VectorOperator.h"
#include "table/balls/BallCheckers.h"
#include "table/cue/CueFSMController.h"
#include "table/setup/MenuControllerGenerator.h"

namespace Game {
namespace {

using GlobalControllerTest = WorldTest;

TEST_F(GlobalControllerTest, ItIsMadeOnceARunAndEveryTableUnlocksTheCue) {
    const auto newTable = [] { Instantiate(SceneObject::Load("Table/Table")); };
    newTable();
    const Ref<MenuController> first = MenuControllerGenerator::controller();
    EXPECT_TRUE(first->IsFirstTimeStarted);
    first->canControlCue = false;
    newTable();
    EXPECT_EQ(MenuControllerGenerator::controller(), first);
    EXPECT_TRUE(first->canControlCue);

    // The flag outlives the restart, so the controller made in the second run no longer counts as
    // started for the first time.
    Restart();
    newTable();
    EXPECT_FALSE(MenuControllerGenerator::controller()->IsFirstTimeStarted);
}

TEST_F(TableTest, WithoutATableTheFacadeDoesNothing) {
    GameResponse& facade = table.Facade();
    facade.MoveCue(1);
    facade.ForceGameEnd(true);
    EXPECT_FALSE(facade.ShotCue() || facade.GoBakLastCueState() || facade.SaveProgress() ||
                 facade.GetHoleById(1));
    EXPECT_EQ(facade.GetTargetBallDir(1, 1), Vec3(0));
    EXPECT_EQ(facade.GetGameRuntimeInfo(), nullptr);
}

TEST_F(TableTest, TheTableStartPutsTheDriverInMotion) {
    Start({{0, 0, 0}, {1, 5, 0}});
    CueFSMController& driver = *table.Data().cueFSMController;
    const auto inMotion = [&driver] { return !driver.moveInTable && !driver.moveBall && driver.inMove; };
    EXPECT_TRUE(inMotion());

    // All three flags are turned the wrong way first, so the second check passes only if
    // setInMove() writes each of them.
    driver.moveInTable = true;
    driver.moveBall = true;
    driver.inMove = false;
    driver.setInMove();
    EXPECT_TRUE(inMotion());
}

TEST_F(TableTest, AShotSoundsAsHardAsItIsPlayed) {
    std::vector<std::string> heard;
    AudioSource::Started().Add(this, [&](const AudioClip& clip) { heard.push_back(clip.name); });
    // Sounds made while the balls are set up are cleared before the shot, so the list holds only
    // what the shot itself caused, in order.
    const auto soundsOf = [&](float force) {
        Start({{0, 0, 0}, {1, 0, 4}, {8, 9, 0}});
        heard.clear();
        table.Play({0, force});
        return heard;
    };
    EXPECT_THAT(soundsOf(0.2F), testing::ElementsAre("Hit_6 #1", "Collide_6 #1", "InPocket_6 #1"));
    EXPECT_THAT(soundsOf(1), testing::ElementsAre("Hit_1 #1", "Collide_2 #1", "InPocket_2 #1"));
}

TEST_F(TableTest, APocketedBallSinksAndVanishesWithItsShadow) {
    Start({{0, 0, 0}, {1, 0, 4}, {8, 9, 0}});
    rig::Aim(0);
    rig::Shoot(0.5F);
    table.RunUntil([&] { return table.Ball(1).ballIsOut; });
    // Half a second after the ball is out it has sunk and lost its shadow, but its own object is
    // checked as gone only 0.6 seconds later.
    table.RunSeconds(0.5);
    EXPECT_LT(At(1).y, -0.5);
    EXPECT_NEAR(At(1).z, 8.85, 1e-3);
    EXPECT_FALSE(table.Ball(1).ballShadow->IsActive());
    table.RunSeconds(0.6);
    EXPECT_FALSE(table.Ball(1).sceneObject()->IsActive());
}

TEST_F(TableTest, ACheckerBoxPutsABallOutThroughItsFront) {
    Start({{0, 0, 0}, {1, 5, 0.2F}});
    const Ref<SceneObject> box =
        Instantiate(Template(R"(<Object name="Box" pos="5 0 0" scale="2"><BallCheckers/></Object>)"));
    box->Require<BallCheckers>()->cueController = &table.Table();
    table.RunSeconds(0.5);
    EXPECT_NEAR(At(1).z, 1.36, 0.01);
    EXPECT_EQ(At(0).z, 0);
}

TEST_F(TableTest, APlacementBoxHoldsABallAtItsEdgesAndIgnoresPointsBeyondACorner) {
    const Ref<SceneObject> box = Instantiate(Template(R"(<Object name="Box" pos="10 0 0" scale="4 2 8"/>)"));
    // The box spans its scale, less the radius 0.5 at each side. In x that is 10 + 4/2 - 0.5 =
    // 11.5, in z 8/2 - 0.5 = 3.5. A point outside along one axis is clamped on that axis; one
    // outside along both leaves the position as it was.
    const std::pair<Vec3, Vec3> cases[] = {{{11, 0, 3}, {11, 0, 3}},
                                           {{20, 0, 1}, {11.5, 0, 1}},
                                           {{9, 0, -9}, {9, 0, -3.5}},
                                           {{20, 0, 9}, {10, 0, 0}}};
    for (const auto& [wanted, expected] : cases) {
        // Reset for each case, since the corner case shows the old position being kept.
        Vec3 position{10, 0, 0};
        VectorOperator::MoveBallInQuad(*box, 0.5F, wanted, position);
        EXPECT_EQ(position, expected);
    }
}

} // namespace
} // namespace Game
