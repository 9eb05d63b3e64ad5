/*
 * Plays the guided lessons through real touches and checks which guide windows show, where they
 * point and what they let the player do. The helpers build on each other: Expect waits for a
 * single step, ReadOn, FindTheLine and Shoot each complete one, and PlaySpinLesson chains them.
 * Shots outside a lesson are replayed from recorded clears. Shoot also leaves the cue ball's
 * position in cueBallAfterPot, which the two spin tests read afterwards.
 */
#include "driver/Interface.h"
#include "guides/GuideHelper.h"
#include "guides/steps/HitPointGuides.h"
#include "match/GameHelper.h"
#include "match/versus/GameMatchWindow.h"
#include "support/GameTest.h"
#include "support/RecordedClears.h"
#include "support/ScopedVariable.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

using testing::ElementsAre;

class Tutorial : public GameTest {
protected:
    // Guides are switched on before Start so that the first run already has them.
    Tutorial() {
        options.guides = true;
        Start();
    }

    static std::vector<std::string> Steps() {
        std::vector<std::string> steps = driver::ShownWindows();
        std::erase_if(steps, [](const std::string& name) { return !name.starts_with("Guide"); });
        return steps;
    }

    /// Waits for the step, which must be the only one, with its bubble wholly on the screen.
    void Expect(int id) {
        // The short wait after the window appears lets the bubble settle before its corners are
        // measured.
        Do(fmt::format("until Guide{} 20; wait 0.4", id));
        EXPECT_THAT(Steps(), ElementsAre(fmt::format("Guide{}", id)));
        const Rect bubble = Area("BubbleText(Clone)/content");
        const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
        EXPECT_TRUE(screen.Contains(bubble.Min()) && screen.Contains(bubble.Max())) << id;
    }

    // Matches the end of the path and takes the first visible hit, so a name that occurs in
    // several places needs more of its parents, as the arrow's path below does. It throws when
    // nothing matches, so that no test measures an empty rectangle.
    static Rect Area(std::string_view name) {
        for (const VisibleWidget& widget : driver::VisibleWidgets()) {
            if (widget.object->Path().ends_with(name)) {
                return widget.rect;
            }
        }
        throw std::runtime_error(fmt::format("{} is not visible", name));
    }

    static bool IsVisible(std::string_view name) {
        return std::ranges::any_of(driver::VisibleWidgets(), [&](const VisibleWidget& widget) {
            return widget.object->Path().ends_with(name);
        });
    }

    /// The take-back pointer is up and its arrow stops just beside the take-back button, at its height.
    static void ExpectThePointerAtItsButton() {
        ASSERT_TRUE(IsVisible("btn_back_to_LastRount"));
        const Rect button = Area("btn_back_to_LastRount");
        const Rect arrow = Area("Panel_Guide20025(Clone)/BubbleText(Clone)/bg/left/arrow_left");
        // The arrow's left edge has to lie in the right half of the button, between its centre and
        // its right side.
        EXPECT_GE(arrow.x, button.Center().x);
        EXPECT_LE(arrow.x, button.Max().x);
        EXPECT_TRUE(button.Contains(Vec2(button.Center().x, arrow.Center().y)));
    }

    /// Level 3 up to its second round, where the take-back pointer comes up.
    void PlayLevel3ToTheTakeBack() {
        Do("level 10003");
        ReadOn(20007);
        PlayRecorded(10003, 0, 1);
        Expect(20025);
    }

    Json Table() { return State()["table"]; }

    static GameMode SetUpMode() { return UIManager::Instance()->GetWindow<GameMatchWindow>()->gameMode(); }

    // Gives null for a ball that is not in the table's list, which is how Shoot notices that a
    // ball has dropped.
    Json Ball(int id) {
        // The state is kept in a local because the loop walks through a part of it; a temporary
        // would be gone before the first ball is looked at.
        const Json state = State();
        for (const Json& ball : state["table"]["balls"].Items()) {
            if (ball["id"] == id) {
                return ball;
            }
        }
        return nullptr;
    }

    Vec2 OnScreen(int id) {
        const Json::Array point = Ball(id)["screen"].Items();
        return {*point.at(0).Get<float>(), *point.at(1).Get<float>()};
    }

    // A frame runs before the finger lifts, so the game sees the moved position while the press is
    // still held. With equal points this is a tap.
    void Drag(Vec2 from, Vec2 to) {
        game->Down(from);
        game->Move(to);
        game->RunFrame();
        game->Up();
    }

    void ReadOn(int id) {
        Expect(id);
        Drag({30, 30}, {30, 30});
    }

    /// Circles the cue ball with the finger until the step is content.
    void FindTheLine(int id, float way) {
        Expect(id);
        // The finger starts 140 to the right of the cue ball, at 90 degrees, and moves 0.4 degrees
        // a step, so 400 steps sweep at most 160 degrees. The sign of way picks the direction. If
        // the line is not found the loop just ends, and the Expect for the following step fails.
        const Vec2 centre = OnScreen(0);
        const auto at = [&](float degrees) {
            return centre + 140.0F * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        };
        game->Down(at(90));
        for (int step = 0; step < 400 && IsShown(fmt::format("Guide{}", id)); ++step) {
            game->Move(at(90 + way * 0.4F * static_cast<float>(step)));
        }
        game->Up();
    }

    /// The lesson turns even a feeble pull into the shot that it has in mind.
    void Shoot(int id, int ballId) {
        Expect(id);
        // The aim is read before a quarter turn of the finger around the cue ball, which would
        // change it if the cue were free.
        const Json aim = State()["table"]["aim"];
        Drag(OnScreen(0) + Vec2(150, 0), OnScreen(0) + Vec2(0, 150));
        EXPECT_EQ(State()["table"]["aim"], aim) << "the cue is locked";

        Pull();
        EXPECT_THAT(Steps(), testing::IsEmpty());
        // The position is taken shortly after the pot, while the effect of spin can be seen, and
        // not at rest, when cushions may have hidden it.
        game->RunUntil([&] { return Ball(ballId).IsNull(); }, 3, "the ball to drop");
        Do("wait 0.3");
        cueBallAfterPot = Ball(0);
        Do("rest");
        // The cue ball must still be on the table, as potting it would be a foul.
        EXPECT_FALSE(Ball(0).IsNull());
    }

    void Pull() {
        // The pull starts at nine tenths of the arm's height and covers only a tenth of it, for
        // example 30 on an arm 300 high.
        const Rect arm = Area("bg_ball_arm");
        const Vec2 top(arm.Center().x, arm.y + 0.9F * arm.height);
        Drag(top, top - Vec2(0, 0.1F * arm.height));
    }

    // A spin lesson takes five steps in a row from firstId; 20010 runs to 20014. The edge is -1
    // for the bottom of the ball and 1 for the top, and the drag goes from the centre by half the
    // ball's height that way.
    void PlaySpinLesson(int firstId, float edge) {
        const Json misses = State()["table"]["misses"];
        ReadOn(firstId);
        Expect(firstId + 1);
        Do("tap btn_BallHitPoint");
        Expect(firstId + 2);
        Drag({100, 500}, {100, 500});
        const Rect ball = Area("ball_container/ball");
        Drag(ball.Center(), ball.Center() + Vec2(0, edge * ball.height / 2));
        ReadOn(firstId + 3);
        Shoot(firstId + 4, 1);
        // The lesson's shot must not be counted as a miss.
        EXPECT_EQ(State()["table"]["misses"], misses);
    }

    /// The shots of the level's recorded clear from the `first` on, before the `last`, as the player would
    /// make them on their own.
    void PlayRecorded(int levelId, std::size_t first, std::size_t last = SIZE_MAX) {
        // The records come in groups of eight levels, numbered from 1: 10001 to 10008 give 1,
        // 10009 gives 2 and 10041 gives 6.
        const std::vector<rig::Shot> record = RecordedClears((levelId - 10001) / 8 + 1).at(levelId);
        // The default last is larger than any record, so the minimum makes it play to the end; 0
        // and 1 play the first shot alone.
        for (std::size_t shot = first; shot < std::min(last, record.size()); ++shot) {
            const rig::Shot& next = record[shot];
            Do(fmt::format("wait {}; aim {}; shoot {} {} {}; rest", rig::kSecondsToAim, next.degrees,
                           next.force, next.hitPoint.x, next.hitPoint.y));
        }
    }

    /// From the win window through the briefing of the next level into it, as a player taps.
    void GoOn() {
        Do("until GameWinWindow; wait 3; tap btn_next; until LevelDetailWindow; tap btn_play; wait 2");
    }

    Json cueBallAfterPot;
};

TEST_F(Tutorial, ANewPlayerMeetsEveryLessonOnTheWayToTheStripes) {
    Do("tap btn_Arcade");
    FindTheLine(20001, 1);
    Shoot(20002, 8);

    GoOn();
    ReadOn(20005);
    FindTheLine(20021, 1);
    Shoot(20022, 1);
    ReadOn(20006);
    FindTheLine(20023, -1);
    Shoot(20024, 8);

    GoOn();
    ReadOn(20007);
    PlayRecorded(10003, 0, 1);
    ReadOn(20025);
    PlayRecorded(10003, 1);

    // In these levels a single step points something out and closes with a tap, so all the
    // recorded shots are still to be played.
    const std::map<int, int> pointers{{10006, 20009}, {10017, 20020}, {10041, 20008}};
    for (int level = 10004; level <= 10041; ++level) {
        SCOPED_TRACE(level);
        GoOn();
        ASSERT_EQ(Table()["level"], Json(level));
        // A spin lesson makes the level's first shot itself, so the replay has to skip that one or
        // it would play it twice.
        std::size_t lessonShots = 0;
        if (level == 10009 || level == 10013) {
            PlaySpinLesson(level == 10009 ? 20010 : 20015, level == 10009 ? -1 : 1);
            lessonShots = 1;
        } else if (pointers.contains(level)) {
            ReadOn(pointers.at(level));
        }
        PlayRecorded(level, lessonShots);
        EXPECT_EQ(Table()["won"], Json(true));
        EXPECT_THAT(Steps(), testing::IsEmpty());
    }
    // Reaching this value shows that the wins were also recorded in the player's progress, up to
    // the last level of the loop.
    EXPECT_EQ(State()["player"]["passed"], Json(10041));
}

TEST_F(Tutorial, BackSpinDrawsTheCueBallBack) {
    Do("level 10009");
    const float objectBallZ = *Ball(1)["z"].Get<float>();
    PlaySpinLesson(20010, -1);
    // The cue ball must lie more than 1 short of where the object ball started, on the z axis
    // along which this lesson's balls are compared.
    EXPECT_LT(cueBallAfterPot["z"].Get<float>(), objectBallZ - 1);
}

TEST_F(Tutorial, TopSpinSendsTheCueBallOn) {
    Do("level 10013");
    const float objectBallX = *Ball(1)["x"].Get<float>();
    PlaySpinLesson(20015, 1);
    // Here going on means a smaller x: the cue ball has to be more than 1 beyond the object ball's
    // starting place.
    EXPECT_LT(cueBallAfterPot["x"].Get<float>(), objectBallX - 1);
}

TEST_F(Tutorial, EachNoveltyIsPointedOutOnceInAVisit) {
    // Level 10006 comes again at the end, so its step must show once more on entering anew, while
    // asking for a step a second time within the same visit shows nothing.
    for (const auto& [level, step] :
         {std::pair{10006, 20009}, {10017, 20020}, {10041, 20008}, {10006, 20009}}) {
        Do(fmt::format("level {}", level));
        ReadOn(step);
        GuideHelper::PlayGuide(step);
        EXPECT_THAT(Steps(), testing::IsEmpty());
    }
    // An id without a guide is reported as an error; TakeErrors collects it for the check.
    GuideHelper::PlayGuide(19999);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("guideId = 19999")));
}

TEST_F(Tutorial, ThePracticeMatchComesOnceAndLeadsToTheSetUp) {
    Do("tap btn_Offline_Practice");
    FindTheLine(20026, 1);
    Shoot(20027, 1);
    FindTheLine(20028, -1);
    Shoot(20029, 8);
    Do("until GameMatchWindow 3");
    EXPECT_EQ(SetUpMode(), GameMode::PlayWithPlayer);

    // The restart keeps the player's data, so the practice lesson counts as done and the other
    // button leads straight to the set-up.
    Start();
    Do("tap btn_Practice_with_AI; until GameMatchWindow 3");
    EXPECT_EQ(SetUpMode(), GameMode::PlayWithAI);
}

TEST_F(Tutorial, LeavingStopsAStepWithoutItsSuccessorAndFreesTheCue) {
    Do("level 10009");
    Expect(20010);
    // Leaving happens in the middle of the first spin step. Neither it nor the one after it may
    // show once the set-up window is up.
    Do("match 4; wait 0.2; back; until GenericMessageBoxWindow; tap btn_cancel; until GameMatchWindow 3");
    EXPECT_THAT(Steps(), testing::IsEmpty());

    Do("level 10001");
    // Finding the line needs a cue that turns, so this would fail if the abandoned lesson had left
    // it locked.
    FindTheLine(20001, 1);
    Expect(20002);
}

TEST_F(Tutorial, AfterAFoulTheTakeBackBubbleLeavesTheTipReadable) {
    for (const char* language : {"en", "zh", "es", "de", "fr", "pt", "ru", "ja"}) {
        SCOPED_TRACE(language);
        Quit();
        // Removing the save makes each language start as a new player, whose lessons have not been
        // seen.
        std::filesystem::remove_all(dataFolder.Path() / "brivso");
        {
            // The variable is needed only while the game starts, and the scope puts it back
            // afterwards.
            const ScopedVariable variable("LANGUAGE", language);
            Start();
        }
        // The longest foul tip: the cue ball went in.
        Do("level 10003 [[0,-14.5,-6.5],[1,5,5],[8,10,-3]]");
        ReadOn(20007);
        Do("wait 1; aim 225; shoot 0.4; rest");
        Expect(20025);
        const Rect bubble = Area("BubbleText(Clone)/bg");
        const Rect tip = Area("bg_tip");
        // Each component is the length shared on that axis, negative when there is a gap. A bubble
        // from 0 to 10 and a tip from 8 to 20 share 2; with the tip from 12 it is -2. They overlap
        // only if both are positive.
        const Vec2 overlap = glm::min(bubble.Max(), tip.Max()) - glm::max(bubble.Min(), tip.Min());
        EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << overlap.x << " " << overlap.y;
    }
}

TEST_F(Tutorial, TheTakeBackPointerPointsAtItsButtonInALevelPlayedStraightThrough) {
    PlayLevel3ToTheTakeBack();
    ExpectThePointerAtItsButton();
    Drag({30, 30}, {30, 30});
    EXPECT_THAT(Steps(), testing::IsEmpty());
}

TEST_F(Tutorial, TheTakeBackPointerOfARestoredRoundWaitsForItsButton) {
    PlayLevel3ToTheTakeBack();
    // Starting again drops the running game, and the level is then entered through the saved
    // round, as a returning player would do.
    Start();
    GameHelper::EnterLevel(GameHelper::CheckContinueLevel().value());
    Do("until GamePlaySingleWindow; wait 1");
    ASSERT_EQ(Table()["round"], Json(2));
    // Although the round is the second, the restored game shows no take-back button yet, so the
    // pointer has to stay hidden with it.
    EXPECT_FALSE(IsVisible("btn_back_to_LastRount"));
    EXPECT_FALSE(IsVisible("Panel_Guide20025(Clone)/BubbleText(Clone)/bg"));

    // The presses of a shot that pots nothing are the game's, and after it there is a shot to take back.
    Drag({30, 30}, {30, 30});
    Do("aim 0; shoot 0.05; rest; wait 0.4");
    ASSERT_EQ(Table()["round"], Json(3));
    ExpectThePointerAtItsButton();
    Drag({30, 30}, {30, 30});
    EXPECT_THAT(Steps(), testing::IsEmpty());
}

TEST_F(Tutorial, TheStepsThatNoLevelStartsLeaveTheShotToThePlayer) {
    Do("level 10004 [[0,0,0],[8,10,0]]; wait 1; aim 80");
    GuideHelper::PlayGuide(20003);
    Expect(20003);
    // With the cue ball at the origin and the other ball at x 10, 90 degrees is the straight line.
    // Half a degree off is close enough for the step to go on, and the aim must stay at 89.5 and
    // not be turned to 90.
    Do("aim 89.5");
    Expect(20004);
    EXPECT_NEAR(*State()["table"]["aim"].Get<float>(), 89.5, 0.01);
    Pull();
    EXPECT_THAT(Steps(), testing::IsEmpty());
}

TEST_F(Tutorial, TheLineStaysOnTheCueBallWhenTheWindowIsResized) {
    Do("level 10001; wait 0.2; resize 1440x1080; wait 0.1");
    // The line's centre is compared with the midpoint between the two balls on the screen, so a
    // line still placed for the old window size would be more than 2 away.
    EXPECT_LT(glm::distance(Area("line_indicate").Center(), (OnScreen(0) + OnScreen(8)) / 2.0F), 2);
}

TEST(PickEdgeGuide, TheZoneHasStrictBounds) {
    using enum PickEdgeGuide::Edge;
    EXPECT_TRUE(PickEdgeGuide::IsAtEdge({0.04F, -0.95F}, Bottom));
    EXPECT_FALSE(PickEdgeGuide::IsAtEdge({0.05F, -0.95F}, Bottom));
    EXPECT_FALSE(PickEdgeGuide::IsAtEdge({0, -0.9F}, Bottom));
    EXPECT_FALSE(PickEdgeGuide::IsAtEdge({0, -1}, Top));
}

} // namespace
} // namespace Game
