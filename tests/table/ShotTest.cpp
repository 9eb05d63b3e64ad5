/*
 * Checks the physics of the shots against geometry: resting places, drawn aim lines, angles after
 * a contact, spin and repeatability. A test lays out balls, calls Strike to aim and shoot, then
 * advances the table until a condition holds and measures positions. Aiming makes the table report
 * its lines, which the fixture keeps in `drawn` for comparison. The layouts come from a sequence
 * with a fixed seed, so a failing trial can be repeated, and the worst values are recorded even
 * when a test passes.
 */
#include "engine/core/Random.h"
#include "support/TableTest.h"

namespace Game {
namespace {

using rig::Heading;
using rig::Place;
using rig::Shot;

constexpr Vec2 kTopSpin{0, 1};
constexpr Vec2 kBackSpin{0, -1};

class ShotTest : public TableTest {
protected:
    ShotTest() {
        table.Facade().OnDrawLineAndSphere.Add(this, [this](const IBallAimData& data) { drawn = data; });
    }

    /// Half of the layouts are huddled in a corner, where balls touch each other and the cushions.
    void StartRandomLayout(int mostBalls) {
        // The corner measures 5.65 by 5.65, against 31.3 by 15.3 for the whole range.
        const Vec2 least = random.Value() < 0.5F ? Vec2(-15.65F, -7.65F) : Vec2(10, 2);
        std::vector<Place> balls;
        // Places are drawn until one is more than 0.7, a ball's width, from all the others. Ids
        // count up from 0, and with at least two balls the callers can rely on balls 0 and 1.
        for (const int count = random.Range(2, mostBalls + 1); std::ssize(balls) < count;) {
            const Place ball{static_cast<int>(balls.size()), random.Range(least.x, 15.65F),
                             random.Range(least.y, 7.65F)};
            if (std::ranges::all_of(balls, [&](Place other) {
                    return std::hypot(other.x - ball.x, other.z - ball.z) > 0.7F;
                })) {
                balls.push_back(ball);
            }
        }
        Start(balls);
    }

    void Strike(const Shot& shot) {
        ASSERT_TRUE(rig::Aim(shot.degrees));
        ASSERT_TRUE(rig::Shoot(shot.force, shot.hitPoint));
    }

    /// Where the cue ball rests after striking a ball 4 ahead, which goes on into a pocket.
    float TravelAfterStraightHit(float force, Vec2 hitPoint) {
        // At contact the centres are 0.7 apart, so the cue ball is at z 1.3. Subtracting that
        // gives a signed distance: above zero it followed, below zero it drew back.
        Start({{0, 0, -2}, {1, 0, 2}, {8, 12, 0}});
        Strike({0, force, hitPoint});
        table.RunUntil([&] { return table.Data().inRoundFirstTouch; });
        table.RunSeconds(0.4);
        return At(0).z - 1.3F;
    }

    testing::AssertionResult AreApartAndOnTheTable() const {
        for (const auto& ball : table.Data().ballControllers) {
            // The jaws of the pockets reach a little beyond the cloth.
            const Vec3 at = ball->Position();
            if (!ball->ballIsOut && !(std::abs(at.x) < 16.3F && std::abs(at.z) < 8.3F)) {
                return testing::AssertionFailure()
                       << "ball " << ball->id << " is at " << at.x << ", " << at.z;
            }
            for (const auto& other : table.Data().ballControllers) {
                // Comparing ids takes each pair once and keeps a ball from being compared with
                // itself. The limit is 0.002 under the width of a ball, which allows for small
                // errors of the solver.
                if (other->id < ball->id && !other->ballIsOut &&
                    glm::distance(at, other->Position()) < 0.698F) {
                    return testing::AssertionFailure()
                           << "balls " << other->id << " and " << ball->id << " overlap";
                }
            }
        }
        return testing::AssertionSuccess();
    }

    // Fixed seed, separate from the global Random that some tests seed for the rack.
    RandomSequence random{5};
    // Replaced whenever the table draws its aim, so it has to be read after Strike and copied if
    // it must outlast later drawing.
    IBallAimData drawn;
};

TEST_F(ShotTest, AnyShotComesToRestAndNoBallEverEntersAnotherOrEscapes) {
    table.frameSeconds = 0.01;
    int longestFrames = 0;
    const int trials = Trials(120);
    for (int trial = 0; trial < trials; ++trial) {
        StartRandomLayout(16);
        // Every other shot is aimed straight at ball 1, as a random direction in a thin layout
        // often hits nothing.
        const float degrees = trial % 2 == 0 ? random.Range(0.0F, 360.0F) : Heading(At(1) - At(0));
        // The weakest force lies just above 0.1 / 9, about 0.0111, which is the least that
        // TheSlightestPullBackCancelsTheShot expects to count as a shot.
        Strike({degrees, random.Range(0.012F, 1.0F), {random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)}});
        int frames = 0;
        ASSERT_TRUE(
            table.RunUntil([&] { return !AreApartAndOnTheTable() || (++frames, rig::IsSettled()); }, 20))
            << trial;
        ASSERT_TRUE(AreApartAndOnTheTable()) << "trial " << trial;
        longestFrames = std::max(longestFrames, frames);
    }
    // A frame is 0.01 seconds here, so a hundred of them make one second.
    RecordProperty("shots", fmt::format("{} came to rest, the slowest ready for its next shot after {} s",
                                        trials, longestFrames / 100.0));
}

TEST_F(ShotTest, TheFirstBallAndTheFirstReboundFollowTheDrawnLines) {
    table.frameSeconds = 0.01;
    float worstBall = 0;
    float worstRebound = 0;
    for (int trial = 0; trial < Trials(150); ++trial) {
        Start({{0, random.Range(-6.0F, -2.0F), random.Range(-4.0F, 4.0F)},
               {1, random.Range(0.0F, 6.0F), random.Range(-4.0F, 4.0F)}});
        const Vec3 start = At(1);
        // The largest error in aim that still hits: the line then passes 0.69 from the centre,
        // just inside the 0.7 at which balls touch. From a distance of 6 that is 6.6 degrees.
        const float widest = glm::degrees(std::asin(0.69F / glm::distance(At(0), start)));
        Strike({Heading(start - At(0)) + random.Range(-widest, widest),
                random.Range(0.2F, 1.0F),
                {random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)}});
        const Vec3 line = drawn.LineEnd_CollideBall - drawn.LineStart_CollideBall;
        // Measured after a short way, before another contact can change the direction of the ball.
        ASSERT_TRUE(table.RunUntil([&] { return glm::distance(At(1), start) > 0.3F; }, 5)) << trial;
        worstBall = std::max(worstBall, Angle(At(1) - start, line));

        // Side spin, of either hand and in the dead zone too, must not bend the first rebound.
        Start({{0, random.Range(5.0F, 9.0F), random.Range(2.0F, 6.0F)}});
        Strike({random.Range(-30.0F, 30.0F), random.Range(0.2F, 1.0F), {random.Range(-1.0F, 1.0F), 0}});
        const IBallAimData aim = drawn;
        // No start lies below z 2, so being there after a cushion means that the ball is on its
        // way back.
        ASSERT_TRUE(table.RunUntil([&] { return table.Data().inRoundFirstTouchWall && At(0).z < 2; }, 5))
            << trial;
        worstRebound =
            std::max(worstRebound, Angle(At(0) - aim.CirclePos, aim.LineEnd_SrcBall - aim.CirclePos));
    }
    RecordProperty("worst", fmt::format("ball {} rebound {} degrees", worstBall, worstRebound));
    EXPECT_LT(worstBall, 0.1);
    EXPECT_LT(worstRebound, 1);
}

TEST_F(ShotTest, ASlidingCutPartsTheBallsAtARightAngleFromTheGhostBall) {
    float worst = 0;
    for (int trial = 0; trial < Trials(20); ++trial) {
        // The object ball sits where the cue ball, sent along +x, meets it at this cut.
        const float cut = glm::radians(random.Range(15.0F, 70.0F)) * (trial % 2 == 0 ? 1.0F : -1.0F);
        const Vec2 ghost{random.Range(-2.0F, 4.0F), random.Range(-3.0F, 3.0F)};
        // Puts the ball one width from the ghost ball, in the direction it should leave. At a cut
        // of 30 degrees it sits 0.61 further along x and 0.35 to the side.
        const Vec2 target = ghost + Vec2(std::cos(cut), std::sin(cut)) * 0.7F;
        Start({{0, -6, ghost.y}, {1, target.x, target.y}});
        const Vec3 start = At(1);
        Strike({90, random.Range(0.5F, 1.0F)});
        ASSERT_TRUE(table.RunUntil([&] { return glm::distance(At(1), start) > 2; }, 5)) << trial;
        // The cue ball's path is taken from the drawn contact point, not from its start, because
        // only the part after the contact counts.
        worst = std::max(worst, std::abs(Angle(At(0) - drawn.CirclePos, At(1) - start) - 90));
    }
    RecordProperty("worst", fmt::format("{} degrees off a right angle", worst));
    EXPECT_LT(worst, 2);
}

TEST_F(ShotTest, AStraightHitStopsFollowsOrDrawsByItsSpin) {
    std::string travels;
    const auto travelled = [&](float force, Vec2 spin) {
        const float travel = TravelAfterStraightHit(force, spin);
        travels += fmt::format(" {}", travel);
        return travel;
    };
    travels = "stun";
    // Without spin the cue ball hands nearly all its speed over and stays where it struck.
    EXPECT_NEAR(travelled(0.6F, Vec2(0)), 0, 0.4);
    for (const Vec2 spin : {kTopSpin, kBackSpin}) {
        travels += spin == kTopSpin ? "; follow" : "; draw";
        // Also the least that the softest shot must travel. After that each harder shot has to
        // beat the one before.
        float weaker = 0.1F;
        for (const float force : {0.25F, 0.5F, 1.0F}) {
            // Multiplying by the spin makes a draw positive too, so one comparison serves both
            // directions.
            const float travel = travelled(force, spin) * spin.y;
            EXPECT_GT(travel, weaker) << "force " << force << ", spin " << spin.y;
            weaker = travel;
        }
    }
    RecordProperty("travels", travels);
}

TEST_F(ShotTest, SideSpinLeavesTheFirstReboundOnItsLineAndTurnsTheNextItsWay) {
    struct Drift {
        float first = 0;
        float second = 0;
    };
    // Straight up into the top cushion, back down into the bottom one and up again.
    const auto driftWith = [&](Vec2 hitPoint) {
        Start({{0, 8, 0}});
        Strike({0, 0.4F, hitPoint});
        Drift drift;
        // The ball starts at z 0 and goes up, so it gets below -2 only after the first cushion.
        table.RunUntil([&] { return At(0).z < -2; });
        drift.first = At(0).x - 8;
        // Coming back above z 0 means that the second cushion has been met. The other condition
        // ends the wait if the ball stops or falls before that.
        table.RunUntil([&] { return At(0).z > 0 || rig::IsSettled(); });
        drift.second = At(0).x - 8 - drift.first;
        return drift;
    };
    const Drift right = driftWith({1, 0});
    const Drift left = driftWith({-1, 0});
    RecordProperty("drift", fmt::format("first {} and {}, then {} and {} with right and left spin",
                                        right.first, left.first, right.second, left.second));
    EXPECT_NEAR(right.first, 0, 0.05);
    EXPECT_NEAR(left.first, 0, 0.05);
    // Right spin takes the ball to the left here, because after the first rebound it meets the
    // second cushion while travelling down the table.
    EXPECT_LT(right.second, -0.2);
    EXPECT_GT(left.second, 0.2);
    // Within the dead zone the drift must be exactly zero, even when the side spin is combined
    // with follow.
    for (const Vec2 deadZone : {Vec2(0.4F, 0), Vec2(0.6F, 0.6F)}) {
        const Drift none = driftWith(deadZone);
        EXPECT_EQ(none.first, 0);
        EXPECT_EQ(none.second, 0);
    }
}

TEST_F(ShotTest, ABallRolledAlongTheCushionPassesTheSidePocket) {
    float worst = 0;
    for (int trial = 0; trial < Trials(10); ++trial) {
        const float side = trial % 2 == 0 ? 1.0F : -1.0F;
        // Only 0.01 from the 7.65 limit used for the random layouts. The way from a negative x to
        // beyond 3 leads past the mouth of the side pocket at x 0.
        Start({{0, random.Range(-8.0F, -3.0F), 7.64F * side}});
        const Vec3 start = At(0);
        Strike({90, random.Range(0.15F, 0.35F)});
        // A ball that falls or stops short ends the wait as well, so its position is checked again
        // before the drift is measured.
        ASSERT_TRUE(table.RunUntil([&] { return At(0).x > 3 || rig::IsSettled(); }, 10)) << trial;
        ASSERT_GT(At(0).x, 3) << trial;
        worst = std::max(worst, std::abs(At(0).z - start.z));
    }
    RecordProperty("worst", fmt::format("{} off the line", worst));
    EXPECT_LT(worst, 1e-3);
}

TEST_F(ShotTest, ACueBallThatMissesAPlannedContactStillStrikesWhatLiesInItsWay) {
    Start({{0, 4, 4}, {1, -10, 0}, {2, 4, -3}});
    // Plans a contact with ball 1 after the rebound, while the shot itself goes straight up and
    // comes back down along x 4, where ball 2 lies.
    table.Table().setAfterReboundBallVelocity({-75, 0, 0}, kRight);
    table.Data().rebound_HitBallController = &table.Ball(1);
    Strike({0, 0.3F});
    EXPECT_TRUE(table.RunUntil([&] { return At(2).z < -5; }, 5));
    // The cue ball must be stopped by ball 2 and not slide through to follow the plan.
    EXPECT_GT(At(0).z, -4);
}

TEST_F(ShotTest, TheCueBallDoesNotPassThroughABallThatItsAimCouldNotSee) {
    // The two balls start 0.01 inside each other, so there is no approach in which a contact could
    // be predicted.
    Start({{0, 0, 0}, {1, 0.69F, 0}, {2, 9, 0}});
    Strike({90, 0.3F});
    table.RunSeconds(0.5);
    EXPECT_GT(At(1).x, At(0).x + 2);
}

TEST_F(ShotTest, ARunningShotIsDeafToTheControls) {
    const auto restingPlace = [&](bool meddle) {
        Start({{0, -8, 0}, {1, 6, 0.3F}, {8, 0, 5}});
        Strike({90, 0.3F});
        table.RunUntil([&] {
            // Asked again here because the controls are live once the table has settled, and
            // meddling then would start a second shot.
            if (meddle && !rig::IsSettled()) {
                table.Facade().SetCueForward(kForward);
                table.Data().cueDisplacement = 9;
                EXPECT_FALSE(table.Facade().ShotCue());
                // Put back at once, so that no pull is left on the cue when the shot is over.
                table.Data().cueDisplacement = 0;
            }
            return rig::IsSettled();
        });
        // Just one shot may have been counted.
        EXPECT_EQ(table.Data().roundNumber, 2);
        return std::pair(At(0), At(1));
    };
    // Compared for exact equality, since even the smallest influence of the controls is a failure.
    EXPECT_EQ(restingPlace(true), restingPlace(false));
}

TEST_F(ShotTest, TheSlightestPullBackCancelsTheShot) {
    std::vector<bool> reported;
    table.Facade().OnShot.Add(this, [&](bool struck) { reported.push_back(struck); });
    Start({{0, 0, 0}});
    // These are pulls of 0.09 and 0.1 on a scale where full force is 9. The first is reported as
    // not struck, and the second must work without aiming again.
    rig::Shoot(0.09F / 9);
    rig::Shoot(0.1F / 9);
    EXPECT_THAT(reported, testing::ElementsAre(false, true));
}

TEST_F(ShotTest, ABreakEndsTheSameToTheBitAtAnyFrameRate) {
    const auto outcome = [&](double frameSeconds) {
        table.frameSeconds = frameSeconds;
        table.Start(rig::TableRig::Level(90001));
        table.Play({90.3F, 1, kTopSpin});
        table.Play({200, 0.7F, {1, 0}});
        // Two shots have been played, so the state at the start of round 3 contains the result of
        // both.
        return table.Data().CueRoundStates.at(3);
    };
    const LevelInfo first = outcome(1.0 / 60);
    // Repeating the same rate first shows that the run is repeatable at all. Without that, a
    // difference at 23 frames would prove nothing about the frame rate.
    EXPECT_EQ(outcome(1.0 / 60), first);
    EXPECT_EQ(outcome(1.0 / 23), first);
}

TEST_F(ShotTest, FullBreaksRestWithinTenSecondsAndAreMostlyLegal) {
    const int trials = Trials(40);
    int quick = 0;
    int legal = 0;
    for (int trial = 0; trial < trials; ++trial) {
        Random::Seed(static_cast<std::uint64_t>(trial));
        table.Start(rig::TableRig::Level(90001), GameMode::PlayWithPlayer);
        Strike({Heading(At(1) - At(0)) + random.Range(-0.2F, 0.2F), 1});
        quick += table.RunUntil([&] { return table.Data().allIsSleeping; }, 10) ? 1 : 0;
        // The balls may lie still before the break has been judged, so the ball in hand is read
        // only after the table has settled.
        table.RunUntil(rig::IsSettled);
        legal += table.Versus().PVPData().moveBall ? 0 : 1;
    }
    RecordProperty("breaks", fmt::format("{} quick and {} legal of {}", quick, legal, trials));
    // Out of 40 breaks, 38 must be quick and 34 legal.
    EXPECT_GE(quick, trials * 0.95);
    EXPECT_GE(legal, trials * 0.85);
}

} // namespace
} // namespace Game
