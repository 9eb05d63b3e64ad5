/*
 * Plays the game's own levels on a test table to check that they can be won as designed. Recorded
 * shots must clear every level with three stars, guided shots must win the first two, and the spin
 * lessons must bring the cue ball close to ball 8. The last test looks through the level data for
 * the first level with a given feature. `table.Start` sets a level up, and later shots act on what
 * earlier ones have left.
 */
#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "rig/Lessons.h"
#include "support/RecordedClears.h"
#include "support/TableTest.h"

#include <ranges>

namespace Game {
namespace {

using rig::TableRig;

class LevelsTest : public TableTest {
protected:
    /// As the tutorial plays it: the facade's own direction, at full force.
    void GuidedPot(int ballId, int pocketId, float spin = 0) {
        ASSERT_TRUE(
            table.Play({rig::Heading(table.Facade().GetTargetBallDir(ballId, pocketId)), 1, {0, spin}}));
    }

    void ExpectCleanPot(int ballId) const {
        EXPECT_TRUE(table.Ball(ballId).ballIsOut);
        EXPECT_FALSE(table.Ball(0).ballIsOut);
        // The count of cues must still stand at the level's maximum, after a second pot as well as
        // after the first.
        EXPECT_EQ(table.Data().cueNumber, table.Data().levelSetInfo->LevelCueMax());
    }

    // Takes the ids in the order the data manager lists them and stops at the first match. No
    // match gives 0, which none of the tests expects.
    template <class Predicate>
    static int FirstLevelThat(Predicate matches) {
        for (const int id : DataInfoManager::Instance()->GetAllLevelIds()) {
            if (matches(TableRig::Level(id),
                        *DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(id))) {
                return id;
            }
        }
        return 0;
    }
};

TEST_F(LevelsTest, EveryLevelHasARecordedClearWithThreeStars) {
    int stars = 0;
    // A lost level counts as no stars, whatever the end report holds.
    table.Facade().OnGameEnd.Add(this, [&](const LevelEndInfo& end) { stars = end.isWin ? end.Start : 0; });
    table.Facade().OnTimeUpdate.Add(this, [](int /*left*/, int /*used*/) {});
    ASSERT_EQ(DataInfoManager::Instance()->GetLevelCount(), 96);

    for (const int id : DataInfoManager::Instance()->GetAllLevelIds()) {
        stars = 0;
        table.Start(TableRig::Level(id));
        // Records come in groups of eight ids: offsets 0 to 7 from the first id give group 1, and
        // offset 8 gives 8 / 8 + 1 = 2. `at` throws if the group has no record for the level.
        const std::vector<rig::Shot> record = RecordedClears((id - kFirstLevelId) / 8 + 1).at(id);
        // A new player goes on from where the tutorial's own shots leave the table.
        const std::vector<rig::Shot> lessons = rig::PlayLessons(table, id);
        // The lessons have already been played on this table, so the record must begin with the
        // very same shots. The loop below skips that many and plays the rest.
        ASSERT_TRUE(std::ranges::equal(lessons, record | std::views::take(lessons.size())))
            << "level " << id << " is recorded without its lesson";
        for (const rig::Shot& shot : record | std::views::drop(lessons.size())) {
            table.RunSeconds(rig::kSecondsToAim);
            table.Play(shot);
        }
        EXPECT_EQ(stars, 3) << "level " << id << "; after a change to the table, see docs/levels.md";
    }
}

TEST_F(LevelsTest, TheGuidedShotsOfTheFirstTwoLevelsWinThem) {
    table.Start(TableRig::Level(10001));
    ASSERT_TRUE(table.Play({rig::Heading(At(8) - At(0)), 1}));
    ExpectCleanPot(8);
    EXPECT_EQ(table.Data().start, 3);

    table.Start(TableRig::Level(10002));
    GuidedPot(1, 1);
    ExpectCleanPot(1);
    GuidedPot(8, 4);
    ExpectCleanPot(8);
    EXPECT_EQ(table.Data().start, 3);
}

TEST_F(LevelsTest, InTheSpinLessonsTheSpinCarriesTheCueBallToTheBlack) {
    const float lessonAngle =
        std::stof(DataMgr::Instance()->GameGlobalInfo().GetGlobalMsgByID(GlobaInfo::kLessonCueAngle).value());
    for (const auto& [level, spin] : {std::pair(10009, -1.0F), std::pair(10013, 1.0F)}) {
        SCOPED_TRACE(level);
        const auto leaveWith = [&, level = level](float hitPoint) {
            table.Start(TableRig::Level(level));
            if (level == 10009) {
                GuidedPot(1, 1, hitPoint);
            } else {
                table.Play({lessonAngle, 1, {0, hitPoint}});
            }
            ExpectCleanPot(1);
            return glm::distance(At(0), At(8));
        };
        // The two shots differ only in spin: without it the cue ball must end more than 9 from
        // ball 8, with it less than 4.
        EXPECT_GT(leaveWith(0), 9);
        EXPECT_LT(leaveWith(spin), 4);
    }
}

TEST_F(LevelsTest, NothingTurnsUpBeforeTheLevelThatExplainsIt) {
    using Row = LevelSetInfoDetail;
    EXPECT_EQ(
        FirstLevelThat([](const LevelInfo&, const Row& row) { return row.LevelType() == Row::kTimeLimited; }),
        10006);
    EXPECT_EQ(FirstLevelThat([](const LevelInfo&, const Row& row) { return !row.mLevelAddHole.empty(); }),
              10017);
    EXPECT_EQ(FirstLevelThat([](const LevelInfo& level, const Row&) {
                  return std::ranges::count(level.balls, BallType::colored, &BallInfo::ballType) > 0;
              }),
              10041);

    table.Start(TableRig::Level(10017));
    EXPECT_TRUE(table.Facade().GetDoubleGoldHolle());
    EXPECT_EQ(std::ranges::count(TableRig::Level(10041).balls, 10, &BallInfo::ballId), 1);
    EXPECT_GE(TableRig::Level(10003).balls.size(), 3U);
}

} // namespace
} // namespace Game
