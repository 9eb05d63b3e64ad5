/*
 * Checks the collision solver on bare balls and fixtures, without a scene. One test asks for the
 * time of impact directly; the others step a solver in hundredths of a second and compare
 * velocities, positions or reported contacts with values worked out by hand. The balls are changed
 * in place, so the end state is read from the array that was passed in.
 */
#include "engine/physics/Solver.h"

#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

constexpr double kStep = 0.01;
constexpr double kRadius = 0.35;

Ball BallAt(double x, double z, Vector velocity = Vector(0)) {
    return {.position = {x, 0, z}, .velocity = velocity, .radius = kRadius};
}

Fixture Wall(Vector from, Vector to) {
    return {.shape = {from, to, 0.2}, .restitution = 0.85, .friction = 0.2};
}

// Degrees from +z towards +x: 0 is straight ahead, 90 is along +x.
double Heading(const Vector& v) {
    return std::atan2(v.x, v.z) * 180 / std::numbers::pi;
}

std::vector<Contact> Play(std::span<Ball> balls, std::span<const Fixture> fixtures, int steps) {
    Solver solver;
    std::vector<Contact> contacts;
    for (int step = 0; step < steps; ++step) {
        std::ranges::copy(solver.Step(balls, fixtures, kStep), std::back_inserter(contacts));
    }
    return contacts;
}

TEST(Geometry, ASphereMeetsACapsuleOnItsSideOrItsCap) {
    const Capsule capsule{{-2, 0, 0}, {2, 0, 0}, 0.5};
    // The radii add up to 1, so from the side contact comes at z = 1: 3 units at speed 2 take 1.5.
    // The glancing case is 0.6 off the cap's centre, touches at z = sqrt(1 - 0.36) = 0.8 and takes
    // 3.2. An overlap counts as an impact at 0 only while the sphere moves deeper.
    const struct {
        const char* name;
        Vector position;
        Vector velocity;
        std::optional<double> time;
    } cases[] = {
        {"side", {1, 0, 4}, {0, 0, -2}, 1.5},
        {"cap, along the axis", {7, 0, 0}, {-1, 0, 0}, 4.0},
        {"cap, glancing", {2.6, 0, 4}, {0, 0, -1}, 3.2},
        {"past the cap", {3.1, 0, 4}, {0, 0, -1}, std::nullopt},
        {"beyond the horizon", {0, 0, 40}, {0, 0, -1}, std::nullopt},
        {"overlapping, going deeper", {0, 0, 0.9}, {0, 0, -1}, 0.0},
        {"overlapping, coming out", {0, 0, 0.9}, {0, 0, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> time = TimeOfImpact(Sweep{c.position, c.velocity, 0.5}, capsule, 10);
        // -1 stands for no impact, which works because the expected times are never negative.
        EXPECT_NEAR(time.value_or(-1), c.time.value_or(-1), 1e-12) << c.name;
    }
}

TEST(Solver, TheStruckBallLeavesAlongTheLineOfCentresAtAnySpeed) {
    for (const double speed : {5.0, 85.0, 900.0}) {
        for (const double cut : {0.0, 30.0, 89.0}) {
            // At contact the centres are 2 * kRadius apart, so this offset tilts the line between
            // them by the cut angle: 0.35 for 30 degrees. At speed 900 the ball covers 9 units a
            // step and would jump over the other without a swept test.
            const double offset = 2 * kRadius * std::sin(glm::radians(cut));
            std::array balls{BallAt(0, 0, {0, 0, speed}), BallAt(offset, 4)};

            ASSERT_EQ(Play(balls, {}, 100).size(), 1U);
            EXPECT_NEAR(Heading(balls[1].velocity), cut, 1e-6);
            EXPECT_NEAR(glm::dot(balls[0].velocity, balls[1].velocity), 0, 1e-6);
        }
    }
}

TEST(Solver, ASlidingBallRollsOnAtFiveSeventhsOfItsSpeed) {
    std::array balls{BallAt(0, 0, {7, 0, 0})};
    balls[0].floorGrip = 9.81;
    Play(balls, {}, 100);

    EXPECT_NEAR(balls[0].velocity.x, 5, 1e-9);
    // Rolling towards +x turns the ball about -z, hence the sign.
    EXPECT_NEAR(balls[0].spin.z * kRadius, -5, 1e-9);
}

TEST(Solver, AReboundKeepsToTheMirrorLineUnlessSideSpinBites) {
    const std::array walls{Wall({-50, 0, 8}, {50, 0, 8})};
    const auto headingWith = [&](double sideSpin) {
        std::array balls{BallAt(0, 0, {6, 0, 6})};
        balls[0].floorGrip = 9.81;
        balls[0].spin.y = sideSpin;
        Play(balls, walls, 400);
        return Heading(balls[0].velocity);
    };

    // The ball comes in at 45 degrees, so the mirror line is 180 - 45 = 135. Smaller headings lie
    // closer to the wall, larger ones closer to straight back.
    EXPECT_NEAR(headingWith(0), 135, 1e-9);
    EXPECT_LT(headingWith(-20), 130);
    EXPECT_GT(headingWith(20), 140);
}

TEST(Solver, ATriggerCrossedWithinOneStepIsReportedOnceAndStopsNothing) {
    // Equal ends make the capsule a sphere. The ball moves 5 units a step, so it is in front of
    // the trigger before the first step and behind it after.
    const std::array fixtures{Fixture{.shape = {{0, 0, 2}, {0, 0, 2}, 0.1}, .isTrigger = true}};
    std::array balls{BallAt(0, 0, {0, 0, 500})};

    const std::vector<Contact> contacts = Play(balls, fixtures, 2);
    ASSERT_EQ(contacts.size(), 1U);
    EXPECT_EQ(contacts[0].kind, Contact::Kind::Trigger);
    EXPECT_NEAR(balls[0].position.z, 10, 1e-9);
}

TEST(Solver, TriggersAndFilteredBallsPassThrough) {
    std::array balls{BallAt(0, 0, {0, 0, 10}), BallAt(0, 2), BallAt(0, 4)};
    balls[1].isTrigger = true;
    // An empty mask on the resting ball alone is enough to let the pair pass.
    balls[2].filter.mask = 0;
    EXPECT_TRUE(Play(balls, {}, 100).empty());
}

TEST(Solver, ACrowdInABoxNeverOverlapsNorEscapes) {
    const std::array walls{Wall({-2, 0, -2}, {2, 0, -2}), Wall({2, 0, -2}, {2, 0, 2}),
                           Wall({2, 0, 2}, {-2, 0, 2}), Wall({-2, 0, 2}, {-2, 0, -2})};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> speed(-85, 85);
    std::vector<Ball> balls;
    for (int i = 0; i < 16; ++i) {
        // The grid spacing of 0.7 equals two radii, so neighbours start out touching. The fixed
        // seed keeps the run repeatable.
        balls.push_back(BallAt(i % 4 * 0.7 - 1, i / 4 * 0.7 - 1, {speed(random), 0, speed(random)}));
        balls.back().restitution = 0.5;
        balls.back().floorGrip = 9.81;
    }

    Solver solver;
    for (int step = 0; step < 500; ++step) {
        solver.Step(balls, walls, kStep);
        for (const Ball& a : balls) {
            // The walls' inner faces are at 2 - 0.2 = 1.8, which leaves 1.45 for a centre, plus
            // the tolerance.
            ASSERT_LE(std::max(std::abs(a.position.x), std::abs(a.position.z)), 1.8 - kRadius + kTouching);
            for (const Ball& b : balls) {
                ASSERT_TRUE(&a == &b || glm::distance(a.position, b.position) > 2 * kRadius - kTouching);
            }
        }
    }
}

} // namespace
} // namespace engine::physics
