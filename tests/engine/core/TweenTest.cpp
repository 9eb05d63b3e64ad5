/*
 * Tests easing curves and the tweens built on them: values, sequences, loops, paths and shakes.
 * ValueTo animates the fixture's value through a getter and a setter, and count records callbacks.
 * Tests advance the world by a chosen time and compare the value with the one worked out for that
 * moment. Tweens belong to an owner and stop when it expires.
 */
#include "engine/core/Tween.h"

#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class Tweens : public WorldTest {
protected:
    Tween ValueTo(float target, float seconds) {
        return tween::To(
            &owner, [this] { return value; }, [this](float now) { value = now; }, target, seconds);
    }

    Object owner;
    float value = 0;
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Linear is taken as the last ease; one declared after it would not be tested.
    for (int index = 0; index <= static_cast<int>(Ease::Linear); ++index) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = Eased(static_cast<Ease>(index), static_cast<float>(step) / 1000);
            // A thousandth of the way may move the value by at most 0.01. The first comparison is
            // with 0, which also checks the start.
            ASSERT_NEAR(now, previous, 0.01) << "ease " << index << " at " << step;
            previous = now;
        }
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6F), 1.05);
}

TEST_F(Tweens, AValueWaitsOutItsDelayEasesOutAndEndsExactly) {
    const Tween running = ValueTo(10, 1).SetDelay(0.5F).OnComplete(&owner, count);
    RunSeconds(0.25);
    // Changed during the delay, so the tween must read its start when the delay ends. Halfway
    // through, the default ease has covered three quarters: 2 + 0.75 * 8 = 8.
    value = 2;
    RunSeconds(0.75);
    EXPECT_NEAR(value, 8, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(running.IsActive());
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, OnlyUnscaledOnesRunDuringAPause) {
    // With time stopped the plain tween stays at 0, while the unscaled sequence still reaches its
    // callback.
    Time::SetScale(0);
    ValueTo(1, 0.5F);
    tween::Sequence(&owner).AppendInterval(0.5F).AppendCallback(count).SetUnscaled();
    RunSeconds(1);
    EXPECT_EQ(std::pair(value, calls), std::pair(0.0F, 1));
}

TEST_F(Tweens, KillingByIdCompletesOnlyWhenAsked) {
    ValueTo(1, 1).SetId("move").OnComplete(&owner, count);
    EXPECT_EQ(tween::Kill("move"), 1);
    RunSeconds(2);
    EXPECT_EQ(std::pair(value, calls), std::pair(0.0F, 0));

    tween::Sequence(&owner).Append(ValueTo(1, 1)).AppendCallback(count).Append(ValueTo(5, 1)).SetId("move");
    // Completing the sequence takes it through its remaining parts: the value ends at 5 and the
    // callback in the middle runs once.
    tween::Kill("move", true);
    EXPECT_EQ(std::pair(value, calls), std::pair(5.0F, 1));
}

TEST_F(Tweens, ALoopingSequenceRepeatsItsPartsAndItsCallbacks) {
    tween::Sequence(&owner)
        .Append(ValueTo(4, 1).SetEase(Ease::Linear))
        .Append(ValueTo(2, 1).SetEase(Ease::Linear))
        .AppendCallback(count)
        .SetLoops(3);
    // One pass takes 2 s, so this is a quarter into the second rise. The value 1 shows that the
    // rise starts again from 0 and not from the 2 where the first pass ended.
    RunSeconds(2.25);
    EXPECT_NEAR(value, 1, 1e-3);
    // At 3.5 s the second pass is halfway from 4 down to 2.
    RunSeconds(1.25);
    EXPECT_NEAR(value, 3, 1e-3);
    RunSeconds(5);
    EXPECT_EQ(std::pair(value, calls), std::pair(2.0F, 3));
}

TEST_F(Tweens, AnEndlessYoyoSwingsUntilItsOwnerGoes) {
    ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
    // The sixth swing runs backwards and is a quarter done: 1 - 0.25 = 0.75. Without the expiry
    // below, the value would be 0.25 half a second later.
    RunSeconds(5.25);
    EXPECT_NEAR(value, 0.75, 1e-3);
    owner.Expire();
    RunSeconds(0.5);
    EXPECT_NEAR(value, 0.75, 1e-3);
}

TEST_F(Tweens, APathIsFollowedAtAnEvenPaceAndAShakeLeavesNoTrace) {
    const Ref<SceneObject> object = SceneObject::Create("mover");
    tween::LocalPath(object, {{1, 0, 0}, {1, 3, 0}}, 1, tween::PathShape::Straight).SetEase(Ease::Linear);
    tween::ShakeRotation(object, {0, 0, 30}, 1, 5);
    // The path is 1 + 3 = 4 long, so half the time covers 2 and ends at (1, 1, 0); equal time for
    // each leg would give (1, 0, 0). The shake is in the middle of its third swing, with half its
    // strength left.
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(object->LocalPosition(), Vec3(1, 1, 0)), 1e-3);
    EXPECT_NEAR(object->LocalEuler().z, 15, 0.1);
    RunSeconds(0.5);
    EXPECT_EQ(object->LocalRotation(), kNoRotation);

    tween::Path(object, {{2, 5, 0}, {7, 0, 0}}, 1, tween::PathShape::Smooth);
    RunSeconds(1);
    EXPECT_LT(glm::distance(object->Position(), Vec3(7, 0, 0)), 1e-5);
}

TEST_F(Tweens, AShakeWithRandomnessSwingsNoFurtherThanAPlainOneAndLeavesNoTraceEither) {
    constexpr int kSwings = 6;
    const Ref<SceneObject> plain = SceneObject::Create("plain");
    const Ref<SceneObject> random = SceneObject::Create("random");
    tween::ShakeRotation(plain, {0, 0, 30}, 1, kSwings);
    tween::ShakeRotation(random, {0, 0, 30}, 1, kSwings, 45);
    int different = 0;
    for (int swing = 0; swing < kSwings; ++swing) {
        // With six swings in a second the middles lie at 1/12 s and then 1/6 s apart. The plain
        // swing shrinks from 30 * (1 - 0.5 / 6) = 27.5 degrees to 2.5.
        RunSeconds(swing == 0 ? 1.0 / 12 : 1.0 / 6); // to the middle of each swing
        // DeltaAngle gives a signed angle, so a swing the other way, read as 332.5, counts as
        // -27.5.
        const float plainAngle = DeltaAngle(0, plain->LocalEuler().z);
        const float randomAngle = DeltaAngle(0, random->LocalEuler().z);
        EXPECT_NEAR(std::abs(plainAngle), 30 * (1 - (swing + 0.5) / kSwings), 0.1) << swing;
        EXPECT_LE(std::abs(randomAngle), std::abs(plainAngle) + 0.01F) << swing;
        // At least one swing has to differ clearly, or the randomness would have no effect.
        different += std::abs(randomAngle - plainAngle) > 0.5F ? 1 : 0;
    }
    EXPECT_GT(different, 0);
    RunSeconds(0.5);
    EXPECT_EQ(random->LocalRotation(), kNoRotation);
}

} // namespace
} // namespace engine
