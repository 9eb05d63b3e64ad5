/*
 * Pins down the turning direction, Euler conversion and small-angle precision of the math helpers.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, APositiveTurnAboutUpTakesForwardToRight) {
    EXPECT_LT(glm::distance(AngleAxis(90, kUp) * kForward, kRight), 1e-6);
    EXPECT_NEAR(ToEuler(LookRotation(kRight)).y, 90, 1e-4);
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(0, 359, 0), Vec3(300, 45, 170), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01) << angles.x;
    }
}

TEST(Math, AnglesKeepTheirPrecisionWhenTiny) {
    // The cosine of so small an angle rounds to 1 in a float, so an arccosine of the dot product
    // would give 0.
    EXPECT_NEAR(Angle(kForward, AngleAxis(0.005F, kUp) * kForward), 0.005, 1e-5);
    EXPECT_EQ(Angle(Vec3(0), -kForward), 0);
}

} // namespace
} // namespace engine
