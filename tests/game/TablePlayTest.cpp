/*
 * Plays the whole game through the text driver, with aims, shots and finger drags, and reads the
 * results from the state it reports as JSON. Each query takes a fresh snapshot, so a value is only
 * as current as the last Do. Balls are found by number, and their screen positions come from the
 * same state, which lets a drag start exactly on a ball.
 */
#include "data/DataMgr.h"
#include "support/GameTest.h"
#include "support/RecordedClears.h"
#include "widgets/ProgressBar.h"

namespace Game {
namespace {

class TablePlayTest : public GameTest {
protected:
    TablePlayTest() { Start(); }

    Json Table() { return State()["table"]; }
    float Number(std::string_view key) { return Table()[key].Get<float>().value(); }

    // Returns null when the ball is no longer listed, which is how a test sees that it was
    // pocketed. OnScreen therefore needs a ball that is still on the table.
    Json Ball(int id) {
        const Json table = Table();
        for (const Json& ball : table["balls"].Items()) {
            if (ball["id"] == Json(id)) {
                return ball;
            }
        }
        return nullptr;
    }

    Vec2 OnScreen(int id) {
        const Json::Array point = Ball(id)["screen"].Items();
        return {point.at(0).Get<float>().value(), point.at(1).Get<float>().value()};
    }

    void Drag(Vec2 from, Vec2 to) {
        Do(fmt::format("down {} {}; move {} {}; up", from.x, from.y, to.x, to.y));
    }
};

TEST_F(TablePlayTest, RecordedClearsWinThreeStarsInTheWholeGameToo) {
    for (const int id : {10008, 10060, 10096}) {
        Do(fmt::format("level {}", id));
        // Recordings come in groups of eight levels, numbered from 1. Level 10060 gives 59 / 8 + 1
        // = 8 in whole numbers, and 10096 gives 95 / 8 + 1 = 12.
        const rig::Records records = RecordedClears((id - 10001) / 8 + 1);
        for (const rig::Shot& shot : records.at(id)) {
            Do(fmt::format("wait {}; aim {}; shoot {} {} {}; rest", rig::kSecondsToAim, shot.degrees,
                           shot.force, shot.hitPoint.x, shot.hitPoint.y));
        }
        EXPECT_EQ(Table()["won"], Json(true)) << id;
        EXPECT_THAT(Player().PlayerPassInfos(), testing::Contains(PlayerPassInfo{id, 3}));
    }
}

TEST_F(TablePlayTest, AFingerTurnsTheCueByDraggingAndByTappingABall) {
    Do("level 10003 [[0,0,0],[1,0,5],[8,9,0]]; wait 1; aim 180");
    // A finger 300 pixels from the cue ball that moves 53 across turns by atan(53 / 300), about 10
    // degrees, so 180 becomes 190.
    Drag(OnScreen(0) + Vec2(300, 0), OnScreen(0) + Vec2(300, -53));
    EXPECT_NEAR(Number("aim"), 190, 0.2);

    Do(fmt::format("down {} {}; up; wait 0.5", OnScreen(1).x, OnScreen(1).y));
    // Compared as an angle difference, because an aim just below 360 is as good as one just above
    // 0.
    EXPECT_NEAR(DeltaAngle(Number("aim"), 0), 0, 1e-3);
    Do("shoot 0.5");
    // A new shot is refused until the balls of the last one have come to rest.
    EXPECT_TRUE(Refuses("shoot 1"));
    Do("rest");
    EXPECT_TRUE(Ball(1).IsNull());
    EXPECT_EQ(Number("score"), 100);
}

TEST_F(TablePlayTest, AFingerPlacesTheBallInHandBehindTheLineAndAfterAFoulAnywhere) {
    Do("match 2; wait 1");
    const Vec2 onTheRack = OnScreen(8);
    // Behind the line the ball follows the finger only as far as allowed: x stops at -8, while z
    // still goes along with the drag.
    Drag(OnScreen(0), onTheRack + Vec2(0, 100));
    EXPECT_NEAR(Ball(0)["x"].Get<float>().value(), -8, 1e-3);
    EXPECT_GT(Ball(0)["z"].Get<float>().value(), 2);

    // So weak a shot is a foul, which passes the turn to player 2 with the ball in hand. The ball
    // can then be put beside the rack, within two pixels of the finger.
    Do("aim 0; shoot 0.05; rest; wait 0.5");
    EXPECT_EQ(Number("shooter"), 2);
    const Ref<SceneObject> panel = FindSceneObject("player_status_right");
    EXPECT_EQ(panel->Require<ProgressBar>("time_progress")->Value(), 1);
    EXPECT_EQ(Table()["ballInHand"], Json(true));
    Drag(OnScreen(0), onTheRack + Vec2(0, 200));
    EXPECT_LT(glm::distance(OnScreen(0), onTheRack + Vec2(0, 200)), 2);
}

TEST_F(TablePlayTest, TheDriverRefusesWhatCannotBePlayed) {
    // The first three need a game in progress. The layouts fail for a place off the table, a ball
    // number beyond the set and the same ball given twice; none of them may leave a half-built
    // table behind.
    for (const char* command : {"aim 10", "shoot 1", "rest", "level 9", "match 0", "level 10001 [[0,40,0]]",
                                "level 10001 [[16,0,0]]", "level 10001 [[1,0,0],[1,2,0]]"}) {
        EXPECT_TRUE(Refuses(command)) << command;
    }
    EXPECT_TRUE(Table().IsNull());
}

} // namespace
} // namespace Game
