/*
 * Plays short arcade levels on the real table and checks points, fouls, the clock, take-backs,
 * saved tables and the order of events. `StartLevel` parks the balls at the left end, and `Sink`,
 * `SinkWithCueBall` and `Miss` then carry balls into place and play shots with a known outcome.
 * The fixture's listeners collect what the table reports, which the tests compare with worked-out
 * scores.
 */
#include "engine/core/Random.h"
#include "support/TableTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

constexpr int kTopSide = 1;
constexpr int kBottomSide = 4;

class ArcadeRulesTest : public TableTest {
protected:
    ArcadeRulesTest() {
        settings.SetLevelID(kFirstLevelId);
        settings.SetLevelStar1Point(300);
        settings.SetLevelStar2Point(1000);
        settings.SetLevelStar3Point(3300);

        GameResponse& facade = table.Facade();
        facade.OnBallInHole.Add(this,
                                [this](const BallInHoleInfo& info) { points.push_back(info.Cur_Score); });
        facade.OnGameUITip.Add(this, [this](const std::string& text) { tip = text; });
        facade.OnGameEnd.Add(this, [this](const LevelEndInfo& info) { ends.push_back(info); });
        facade.OnTimeUpdate.Add(this, [this](int left, int /*used*/) { secondsShown = left; });
    }

    void Continue(const LevelInfo& level) {
        table.SetUp(level);
        // The table gets a pointer to the fixture's own settings, so they must be in place before
        // the first frame.
        table.Data().levelSetInfo = &settings;
        table.RunFrame();
    }

    /// The balls wait along the left end; the tests carry them to where they are needed.
    void StartLevel(const std::vector<int>& ids, int misses, int seconds = 0) {
        std::vector<rig::Place> balls{{0, 0, 0}};
        for (const int id : ids) {
            // The first ball lies at z = -3 and each further one a unit higher, which keeps balls
            // 0.7 wide apart.
            balls.push_back({id, -12, static_cast<float>(balls.size()) - 4});
        }
        LevelInfo level = rig::TableRig::Layout(balls);
        level.id = kFirstLevelId;
        level.CueNumber = misses;
        level.Cuetime = seconds;
        // Any number of seconds makes it a level against the clock; otherwise the misses are the
        // limit.
        settings.SetLevelType(seconds > 0 ? LevelSetInfoDetail::kTimeLimited
                                          : LevelSetInfoDetail::kShotLimited);
        Continue(level);
    }

    void Sink(int id, int pocket = kTopSide) {
        // Ball, cue ball and side pocket come to lie on one straight line, so the middle of the
        // table has to be free.
        Move(id, 0, pocket == kTopSide ? 4 : -4);
        Move(0, 0, 0);
        Pot(id, pocket, 0.5F);
    }

    void SinkWithCueBall(int id) {
        Move(id, 0, 6);
        Move(0, 0, 0);
        // The same straight shot, but harder and with spin, so that the cue ball follows the ball
        // into the pocket.
        ASSERT_TRUE(table.Play({0, 0.6F, {0, 1}}));
    }

    // Too soft to reach anything.
    void Miss() { ASSERT_TRUE(table.Play({90, 0.03F})); }

    LevelSetInfoDetail settings;
    std::vector<int> points;
    std::vector<LevelEndInfo> ends;
    std::string tip;
    int secondsShown = -1;
};

TEST_F(ArcadeRulesTest, CombosSequencesAndTheBonusPocketEachDoubleThePoints) {
    std::vector<int> percents;
    table.Facade().OnCueCombo.Add(this, [&](ComboEffType, int, int percent) { percents.push_back(percent); });
    // One entry for each round, -1 for none. The second names the other side pocket, to show that
    // a pot elsewhere earns no bonus.
    settings.mLevelAddHole = {-1, kBottomSide, -1, kTopSide, -1, kTopSide, -1, kTopSide};
    StartLevel({1, 2, 3, 5, 7, 8, 9}, 5);

    Sink(5);
    Sink(1);
    Sink(2);
    Sink(3);
    Sink(9);
    Sink(7);
    Miss();
    Sink(8);
    // Ball 1 continues the run (200), ball 2 also follows 1 in number (400), and ball 3 adds the
    // bonus pocket (800). Ball 9 gives nothing and breaks the run, so ball 7 has only the bonus,
    // and after the miss ball 8 too.
    EXPECT_THAT(points, ElementsAre(100, 200, 400, 800, 0, 200, 200));
    // These count the run and the sequence but not the bonus pocket: ball 3 shows 400 although it
    // earned 800.
    EXPECT_THAT(percents, ElementsAre(200, 400, 400));
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].isWin);
    // Ball 9 and the miss cost two of the five misses, and each of the three left is worth 1000.
    // With the 1900 points from the pots that makes 4900, above the 3300 for three stars.
    EXPECT_EQ(ends[0].Cur_Score, 3000);
    EXPECT_EQ(ends[0].Score, 4900);
    EXPECT_EQ(ends[0].Start, 3);
    EXPECT_FALSE(rig::Shoot(1));
}

TEST_F(ArcadeRulesTest, TheSecondBallOfOneShotIsACombo) {
    // Balls 1 and 4 are not neighbours in number, so only the combo can double the second one,
    // whichever falls first.
    StartLevel({1, 4, 8}, 3);
    Move(1, 0, 5);
    Move(4, 0, 6.5F);
    ASSERT_TRUE(table.Play({0, 0.25F, {0, 1}}));
    ASSERT_GE(points.size(), 2U);
    EXPECT_EQ(points[0], 100);
    EXPECT_EQ(points[1], 200);
}

TEST_F(ArcadeRulesTest, EachFoulCostsAMissAndThePointsOfItsShot) {
    const auto expectFoul = [&](int word, int missesLeft) {
        // Each foul shows its own word, followed by the one for a single lost miss.
        EXPECT_EQ(tip, CueController::Word(word) + " " + CueController::Word(18, "1"));
        EXPECT_EQ(table.Data().cueNumber, missesLeft);
        EXPECT_EQ(table.Data().score, 100);
    };
    StartLevel({1, 2, 4, 8}, 5);
    Sink(1);

    // Read before the helper carries the cue ball to the middle: the table puts it back where the
    // round began, not where the shot was played from. The same holds for the black below.
    const Vec3 cueBall = At(0);
    SinkWithCueBall(4);
    expectFoul(41, 4);
    // The foul takes the points of ball 4, but the ball stays out.
    EXPECT_TRUE(table.Ball(4).ballIsOut);
    EXPECT_EQ(At(0), cueBall);

    const Vec3 black = At(8);
    Sink(8);
    expectFoul(43, 3);
    table.RunSeconds(2);
    EXPECT_EQ(At(8), black);
    EXPECT_TRUE(table.Ball(8).sceneObject()->IsActive());

    Miss();
    expectFoul(44, 2);
}

TEST_F(ArcadeRulesTest, TheLastBlackWinsEvenIfTheCueBallFollowsIt) {
    // With a single miss, counting the cue ball as a foul would lose the level.
    StartLevel({8}, 1);
    SinkWithCueBall(8);
    ASSERT_TRUE(table.Ball(0).ballIsOut);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].isWin);
}

TEST_F(ArcadeRulesTest, TheLastMissLosesOnceAndAReliveGoesOnFromThere) {
    StartLevel({1, 8}, 1);
    Sink(1);
    Miss();
    // The level has already ended, so this must not report a second end.
    table.Facade().ForceGameEnd(true);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_FALSE(ends[0].isWin);
    EXPECT_EQ(ends[0].Score, 100);
    EXPECT_FALSE(table.Facade().SaveProgress());

    table.Facade().ReStartGame();
    EXPECT_FALSE(table.Facade().CanGoBackLastCueState());
    Sink(8);
    ASSERT_EQ(ends.size(), 2U);
    // Ball 1, then the black without a combo since the miss broke the run, then 1000 for the one
    // miss that the relive gave.
    EXPECT_EQ(ends[1].Score, 100 + 100 + 1000);
}

TEST_F(ArcadeRulesTest, TheClockRunsOnlyWhileAimingAndAFoulTakesTenSeconds) {
    StartLevel({1, 8}, 0, 20);
    table.RunSeconds(3.5);
    Sink(1);
    // Of 20 seconds 3.5 went on aiming; the 16.5 left show as 17, and the rolling balls took
    // nothing.
    EXPECT_EQ(secondsShown, 17);
    Miss();
    EXPECT_EQ(secondsShown, 7);

    // About 6.5 seconds are left after the foul, so the level outlasts these 6 but not one more.
    table.RunSeconds(6);
    EXPECT_TRUE(ends.empty());
    table.RunSeconds(1);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_FALSE(ends[0].isWin);

    table.Facade().ReStartGame();
    table.RunSeconds(2.2);
    Sink(8);
    ASSERT_EQ(ends.size(), 2U);
    // Each second left is worth 50 points: 28 seconds give 1400.
    EXPECT_EQ(ends[1].Cur_Score, ends[1].Left_Time * 50);
    // About 28 left after 2.2 seconds of aiming fits a fresh 30 from the relive.
    EXPECT_NEAR(ends[1].Left_Time, 28, 1);
}

TEST_F(ArcadeRulesTest, ATakeBackUndoesOneShotAndNoMore) {
    StartLevel({1, 2, 8}, 3);
    // There is nothing to take back before the first shot.
    EXPECT_FALSE(table.Facade().GoBakLastCueState());
    Sink(1);
    const LevelInfo before = table.Facade().SaveProgress().value();

    SinkWithCueBall(2);
    ASSERT_TRUE(table.Facade().GoBakLastCueState());
    EXPECT_FALSE(table.Facade().GoBakLastCueState());
    table.RunSeconds(2);
    for (const BallInfo& ball : before.balls) {
        EXPECT_EQ(At(ball.ballId), Vec3(ball.posX, 0.35F, ball.posZ));
    }
    // The take-back also returns the miss that the foul had cost.
    EXPECT_EQ(table.Data().cueNumber, 3);
    EXPECT_EQ(table.Data().roundNumber, 2);

    Sink(2);
    // Ball 2 earns 400, doubled for the combo and again for following ball 1, so the take-back
    // restores the run as well.
    EXPECT_EQ(table.Data().score, 100 + 400);
}

TEST_F(ArcadeRulesTest, ASavedTableContinuesWhereItsRoundBegan) {
    StartLevel({1, 8}, 3);
    Sink(1);
    Miss();
    const LevelInfo saved = table.Facade().SaveProgress().value();

    Continue(saved);
    EXPECT_EQ(table.Facade().SaveProgress(), saved);
    // Two shots have been played, so the saved table stands at the start of the third round.
    EXPECT_EQ(saved.CueRound, 3);
    Sink(8);
    ASSERT_EQ(ends.size(), 1U);
    // Both balls give 100, and two of the three misses are left.
    EXPECT_EQ(ends[0].Score, 200 + 2000);
}

TEST_F(ArcadeRulesTest, ABallPutBackFindsAFreePlaceAlongTheTableAndThenAcrossIt) {
    const auto placeFrom = [&](float x, const std::vector<float>& taken) {
        std::vector<rig::Place> balls{{0, x, 2}};
        for (const float other : taken) {
            balls.push_back({static_cast<int>(balls.size()), other, 2});
        }
        Start(balls);
        table.Table().fixedAwakeBall(table.Ball(0));
        // Rounded to tenths, so that small errors do not matter in the comparison.
        return glm::round(Vec2(At(0).x, At(0).z) * 10.0F) / 10.0F;
    };
    // In all three cases the ball moves by 0.8: to the right, to the left when the right end is
    // near, and across the table when its row is taken.
    EXPECT_EQ(placeFrom(0, {-0.2F}), Vec2(0.8F, 2));
    EXPECT_EQ(placeFrom(15.2F, {15.4F}), Vec2(14.4F, 2));
    EXPECT_EQ(placeFrom(15.2F, {15.1F, 14, 12.5F, 11, 9.5F, 8}), Vec2(15.2F, 2.8F));
}

TEST_F(ArcadeRulesTest, ABallPutBackOnACrowdedTableNeverOverlapsAnother) {
    // A fixed seed, so a failing trial number leads to the same layout again.
    RandomSequence random{11};
    for (int trial = 0; trial < Trials(50); ++trial) {
        // A row of balls through the cue ball's place blocks every place along the table.
        const Vec2 start{random.Range(-8.0F, 8.0F), random.Range(-7.6F, 7.6F)};
        std::vector<rig::Place> balls{{0, start.x, start.y}};
        for (int id = 1; id <= 15; ++id) {
            // Neighbours are at most 1.07 + 0.2 = 1.27 apart along the table, less than the 1.4
            // that two ball widths take. Ball 8 lies almost on the cue ball's place.
            balls.push_back({id, start.x + static_cast<float>(id - 8) * 1.07F + random.Range(-0.1F, 0.1F),
                             std::clamp(start.y + random.Range(-0.3F, 0.3F), -7.6F, 7.6F)});
        }
        Start(balls);
        table.Table().fixedAwakeBall(table.Ball(0));
        const Vec3 place = At(0);
        EXPECT_TRUE(table.Table().IsInerTable(place.x, place.z)) << trial;
        for (int id = 1; id <= 15; ++id) {
            EXPECT_GT(glm::distance(place, At(id)), 0.7F) << "trial " << trial << ", ball " << id;
        }
    }
}

TEST_F(ArcadeRulesTest, TheEventsOfAShotComeInOrder) {
    std::vector<std::string> events;
    // Generic in the event and its arguments, so one helper can listen to events of any signature.
    const auto note = [&](auto& event, const char* name) {
        event.Add(this, [&events, name](const auto&...) { events.emplace_back(name); });
    };
    GameResponse& facade = table.Facade();
    note(facade.OnGameInit, "init");
    note(facade.OnGameFallBack, "table");
    note(facade.OnStartRound, "start");
    note(facade.EnableMoveCue, "enable");
    note(facade.DisableMoveCue, "disable");
    note(facade.OnShot, "shot");
    note(facade.OnBallInHole, "pot");
    note(facade.OnGameRound, "close");
    note(facade.OnGameEnd, "end");

    // The listeners are in place before this, or "init" and "table" would be missed.
    StartLevel({1, 8}, 3);
    Sink(1);
    Sink(8);
    // The cue is disabled before each shot is reported. The last shot has no "close": the end
    // takes its place, and the cue is disabled once more after it.
    EXPECT_THAT(events, ElementsAre("init", "table", "start", "enable", "disable", "shot", "pot", "close",
                                    "start", "enable", "disable", "shot", "pot", "end", "disable"));
}

} // namespace
} // namespace Game
