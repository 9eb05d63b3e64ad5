/*
 * Checks the game's helper functions for formatting times, numbering levels, mapping the table
 * onto the interface, hashing files and drawing random items. Most are plain calls with known
 * answers; the mapping depends on the main camera and the screen size, so that test sets up both.
 */
#include "framework/util/GameUtil.h"

#include "engine/core/Files.h"
#include "support/InterfaceTest.h"

namespace Game {
namespace {

using GameUtilTest = InterfaceTest;

TEST_F(GameUtilTest, TimesAndLevelNumbers) {
    EXPECT_EQ(GameUtil::TimeSecondsToString(-5), "00:00");
    EXPECT_EQ(GameUtil::TimeSecondsToString(75), "01:15");
    // Hours appear once there are any, or when the flag asks for them: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(GameUtil::TimeSecondsToString(3725), "01:02:05");
    EXPECT_EQ(GameUtil::TimeSecondsToString(59, true), "00:00:59");

    // Ids start at 10001 with eight levels to a group: 10016 is 15 past the start, and 15 / 8 = 1
    // remainder 7 gives group 2, level 8.
    for (const auto& [levelId, expected] :
         {std::pair(10001, std::pair(1, 1)), {10016, {2, 8}}, {10017, {3, 1}}}) {
        std::pair<int, int> number;
        GameUtil::GetLevelNumberInfo(levelId, number.first, number.second);
        EXPECT_EQ(number, expected);
    }
}

TEST_F(GameUtilTest, TheTableMapsOntoTheInterfaceAtAnyScreenShape) {
    // Without a main camera the result is zero, so this has to run before one is created.
    EXPECT_EQ(GameUtil::TransformWorldPos_To_UIWorldPos({1, 0, 1}), Vec3(0));
    Instantiate(
        Template(R"(<Object tag="MainCamera" pos="0 20 0" rot="90 0 0"><Camera size="10"/></Object>)"));

    // The camera's 20 units fill the height, which is 1080 design units or, at 4:3, 1440.
    for (const auto& [screen, scale] : {std::pair(glm::ivec2(1280, 720), 54.0F), {{1440, 1080}, 72.0F}}) {
        Screen::Resize(screen);
        // World z becomes interface y and the height is dropped: at scale 54 the result is (108,
        // -54, 0).
        EXPECT_LT(
            glm::distance(GameUtil::TransformWorldPos_To_UIWorldPos({2, 0.35F, -1}), Vec3(2, -1, 0) * scale),
            0.01F);
        // The vector's length is lost: 9 units still give one scale length.
        EXPECT_LT(glm::distance(GameUtil::TransformWorldVector_To_UIWorldVector({0, 0, 9}), kUp * scale),
                  0.01F);
        EXPECT_NEAR(GameUtil::WorldLength_To_UILength(3), 3 * scale, 0.01F);
    }
}

TEST_F(GameUtilTest, DigestsAndRandomPicks) {
    Files::Replace(dataFolder.Path() / "file", "abc");
    EXPECT_EQ(GameUtil::ComputeMD5FromFile(dataFolder.Path() / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(GameUtil::ComputeMD5FromFile(dataFolder.Path() / "missing"));

    std::vector list{1, 2, 3};
    // Asking for more than the list holds fails and leaves it whole, as the next pick shows. With
    // false, the picked items are taken out of the list.
    EXPECT_FALSE(GameUtil::RandomFromList(list, 4, true));
    EXPECT_THAT(GameUtil::RandomFromList(list, 3, false).value(), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_TRUE(list.empty());
}

} // namespace
} // namespace Game
