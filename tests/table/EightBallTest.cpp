/*
 * Plays eight-ball matches on a simulated table and checks how shots are judged: the tip shown,
 * whose turn follows, ball in hand, the groups and the winner. StartMatch lays out the balls and
 * forces the match into a stage, table.Play carries the shot through, and the helpers read the
 * outcome from the match data or from what the fixture's two listeners stored. One table serves
 * many cases within a test, so StartMatch also empties those stored results. Later tests drive
 * touch input, the clock and a forced end on the same fixture.
 */
#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "support/TableTest.h"

namespace Game {
namespace {

using rig::Place;
using rig::Shot;
using testing::ElementsAre;

// The order matters: StartMatch treats a stage after Open as one with settled groups. OnSolids and
// OnStripes tell what player 1 has; player 2 gets the other group.
enum class Stage { Break, Open, OnSolids, OnStripes };

/// One shot by player 1, and how it must be judged.
struct RuleCase {
    const char* name;
    Stage stage;
    std::vector<Place> balls;
    Shot shot;
    // Ids for CueController::Word, in the order shown. An empty list demands that there is no tip.
    std::vector<int> words; ///< The lines of the tip.
    // The player whose turn it is once the shot has been judged.
    int shooter = 1;
    bool ballInHand = false;
    int solids = 0; ///< The player who has them afterwards.
    int winner = 0;
};

// The cue ball stands at the centre, so a ball at (0, 4) goes straight into the top side pocket.
constexpr Shot kUpFirmly{0, 0.5F};
// The top spin makes the cue ball follow the object ball into the pocket, which turns a pot into a
// scratch.
constexpr Shot kUpAndFollowIn{0, 0.6F, {0, 1}};
constexpr Shot kRightFirmly{90, 0.3F};
constexpr Shot kRightSoftly{90, 0.05F};
/// And draws back, to pot a second ball at (0, -6) as well.
constexpr Shot kUpAndDown{0, 0.6F, {0, -1}};

// Fields left out keep their defaults: player 1 stays on, no ball in hand, no groups, no winner.
// In "only theirs in" the heading from the cue ball to ball 1 is 33.7 degrees over a distance of
// 3.61. Aiming at 41 passes its centre by 0.459, and asin(0.459 / 0.7) is about 41 degrees, so
// ball 1 leaves at heading 0, straight into the 9. In "theirs in, no cushion" the same two balls
// are struck head-on, and that is a foul.
const std::vector<RuleCase> kCases = {
    {"weak break", Stage::Break, {{1, 8, 0}}, kRightSoftly, {92, 89}, 2, true},
    {"weak break with a scratch", Stage::Break, {{1, 8, 0}}, kUpFirmly, {41, 92, 89}, 2, true},
    {"black on the break", Stage::Break, {{8, 0, 6}}, kUpAndFollowIn, {93, 89}, 2},
    {"open, a solid", Stage::Open, {{1, 0, 4}}, kUpFirmly, {91, 90}, 1, false, 1},
    {"open, a stripe", Stage::Open, {{9, 0, 4}}, kUpFirmly, {90, 91}, 1, false, 2},
    {"open, one of each", Stage::Open, {{1, 0, 4}, {9, 0, -6}}, kUpAndDown, {}},
    {"open, nothing, no cushion", Stage::Open, {{1, 1.5F, 0}}, kRightSoftly, {89}, 2},
    {"open, black first", Stage::Open, {{8, 4, 0}}, kRightFirmly, {42, 89}, 2, true},
    {"open, black in", Stage::Open, {{1, 0, 3}, {8, 0, 4}}, kUpFirmly, {}, 1, false, 0, 2},
    {"own ball in", Stage::OnSolids, {{1, 0, 4}}, kUpFirmly, {}, 1, false, 1},
    {"own stripe in", Stage::OnStripes, {{9, 0, 4}}, kUpFirmly, {}, 1, false, 2},
    {"only theirs in", Stage::OnSolids, {{0, -2, 0}, {1, 0, 3}, {9, 0, 4}}, {41, 0.35F}, {89}, 2, false, 1},
    {"own and theirs in", Stage::OnSolids, {{1, 0, 4}, {9, 0, -6}}, kUpAndDown, {}, 1, false, 1},
    {"theirs in, no cushion", Stage::OnSolids, {{1, 0, 3}, {9, 0, 4}}, kUpFirmly, {95, 89}, 2, true, 1},
    {"safe off a cushion", Stage::OnSolids, {{1, 4, 0}}, kRightFirmly, {89}, 2, false, 1},
    {"no cushion", Stage::OnSolids, {{1, 1.5F, 0}}, kRightSoftly, {95, 89}, 2, true, 1},
    {"theirs first", Stage::OnSolids, {{9, 4, 0}}, kRightFirmly, {42, 89}, 2, true, 1},
    {"nothing touched", Stage::OnSolids, {}, kRightSoftly, {94, 89}, 2, true, 1},
    {"scratch", Stage::OnSolids, {{1, 0, 6}}, kUpAndFollowIn, {41, 89}, 2, true, 1},
    {"black too early", Stage::OnSolids, {{8, 0, 4}}, kUpFirmly, {42}, 1, false, 1, 2},
    {"last ball with the black", Stage::OnSolids, {{7, 0, 4}, {8, 0, -6}}, kUpAndDown, {}, 1, false, 1, 2},
};

class EightBallTest : public TableTest {
protected:
    EightBallTest() {
        table.Facade().OnGameUITip.Add(this, [this](const std::string& text) { tip = text; });
        table.Facade().OnGameEnd.Add(this, [this](const LevelEndInfo& info) { ends.push_back(info); });
    }

    CuePVPData& Match() const { return table.Versus().PVPData(); }

    /// Each of `spare` that is not among `balls` waits out of the way.
    void StartMatch(Stage stage, std::vector<Place> balls, const std::vector<int>& spare = {7, 8, 15}) {
        // By default a solid, the black and a stripe stay on the table, so that a case which pots
        // one ball does not clear a group by accident. Ball 7 waits at z -4, ball 8 at -3 and ball
        // 15 at 4.
        for (const int id : spare) {
            if (std::ranges::count(balls, id, &Place::id) == 0) {
                balls.push_back({id, -12, static_cast<float>(id) - 11});
            }
        }
        if (std::ranges::count(balls, 0, &Place::id) == 0) {
            balls.push_back({0, 0, 0});
        }
        table.SetUp(rig::TableRig::Layout(balls), GameMode::PlayWithPlayer);
        for (const Place& ball : balls) {
            table.Ball(ball.id).MoveTo({ball.x, 0.35F, ball.z});
        }
        // SetUp has started a fresh match, so its state is overwritten only now. In the Open stage
        // neither player is marked as having solids.
        table.Data().isFirsTime = stage == Stage::Break;
        Match().ensureBallGroup = stage > Stage::Open;
        Match().cuePlayers[1]->isSolidBall = stage == Stage::OnSolids;
        Match().cuePlayers[2]->isSolidBall = stage == Stage::OnStripes;
        table.RunFrame();
        // Cleared last, so that a tip or an end reported during the setup is not taken for the
        // result of the shot.
        tip.clear();
        ends.clear();
    }

    // Returns 0 while the groups are open, since neither player is marked then.
    int Solids() const {
        return Match().cuePlayers[1]->isSolidBall ? 1 : (Match().cuePlayers[2]->isSolidBall ? 2 : 0);
    }

    // Returns 0 if no end was reported. It looks at the first end only and expects exactly one of
    // the two players to have won it; a repeated end has to be caught by counting `ends`.
    int Winner() const {
        if (ends.empty()) {
            return 0;
        }
        EXPECT_NE(ends[0].Players.at(1)->IsWin(), ends[0].Players.at(2)->IsWin());
        return ends[0].Players.at(1)->IsWin() ? 1 : 2;
    }

    // The words are built with the name of the player who is on after the shot, so after a lost
    // turn they name the opponent. The line counts must agree before the lines are indexed.
    void ExpectTip(const std::vector<int>& words) const {
        const std::vector<std::string_view> lines = Split(tip, "\n");
        ASSERT_EQ(lines.size(), words.size()) << tip;
        for (std::size_t line = 0; line < words.size(); ++line) {
            EXPECT_THAT(std::string(lines[line]),
                        testing::EndsWith(CueController::Word(words[line], Match().currentPlayer->Name())));
        }
    }

    // Leaves the finger down, so the ball is still held when this returns. DropCueBall adds the
    // release.
    void DragCueBall(float x, float z) {
        table.Table().TouchBeginDispatcher(OnScreen(At(0)));
        table.Table().TouchMoveDispatcher(OnScreen(At(0)), OnScreen({x, 0, z}));
    }

    void DropCueBall(float x, float z) {
        DragCueBall(x, z);
        table.Table().TouchEndDispatcher(OnScreen({x, 0, z}));
    }

    // The distance between centres to the nearest other ball, or 100 if none is nearer. Two balls
    // touch at 0.7, so the 0.79 the tests ask for leaves a visible gap.
    float RoomAroundCueBall() const {
        float room = 100;
        for (const auto& ball : table.Data().ballControllers) {
            room = ball->isMain ? room : std::min(room, glm::distance(ball->Position(), At(0)));
        }
        return room;
    }

    std::string tip;
    std::vector<LevelEndInfo> ends;
};

TEST_F(EightBallTest, EachShotIsJudgedByTheHouseRules) {
    for (const RuleCase& rule : kCases) {
        SCOPED_TRACE(rule.name);
        StartMatch(rule.stage, rule.balls);
        ASSERT_TRUE(table.Play(rule.shot));
        ExpectTip(rule.words);
        EXPECT_EQ(Match().current_ID, rule.shooter);
        EXPECT_EQ(Match().moveBall, rule.ballInHand);
        EXPECT_EQ(Solids(), rule.solids);
        EXPECT_EQ(Winner(), rule.winner);
    }
}

TEST_F(EightBallTest, TheBlackAsTargetWinsOnlyWithoutAFoul) {
    const std::tuple<std::vector<Place>, Shot, int> cases[] = {
        {{{8, 0, 4}}, kUpFirmly, 1},
        {{{8, 0, 6}}, kUpAndFollowIn, 2},
        {{{2, 0, 3}, {8, 0, 4}}, kUpFirmly, 2},
    };
    for (const auto& [balls, shot, winner] : cases) {
        // With ball 1 as the only spare there is no stripe on the table, which makes the black
        // player 1's target. The cases are a clean pot, a pot with a scratch, and a black driven
        // in by a solid that was touched first.
        StartMatch(Stage::OnStripes, balls, {1});
        ASSERT_TRUE(table.Play(shot));
        EXPECT_EQ(Winner(), winner);
    }
}

TEST_F(EightBallTest, ALegalBreakPassesTheTurnOrKeepsItAndMayDecideTheGroups) {
    std::set<std::pair<bool, bool>> outcomes;
    // Racks are tried until all four outcomes have been seen: nothing, solids only, stripes only,
    // or both fallen. The limit of 200 seeds turns a missing outcome into a failure instead of an
    // endless loop.
    for (std::uint64_t seed = 0; seed < 200 && outcomes.size() < 4; ++seed) {
        Random::Seed(seed);
        table.Start(rig::TableRig::Level(90001), GameMode::PlayWithPlayer);
        ASSERT_TRUE(table.Play({90, 1}));
        const std::vector<int>& fallen = Match().cuePlayers[1]->ballInHoleRecord->at(1);
        // A foul leaves the ball in hand, and a break to be repeated leaves isFirsTime set.
        // Neither is a legal break, so neither counts as an outcome.
        if (Match().moveBall || table.Data().isFirsTime) {
            continue;
        }
        const bool solids = std::ranges::any_of(fallen, IsSolid);
        const bool stripes = std::ranges::any_of(fallen, IsStripe);
        outcomes.emplace(solids, stripes);
        EXPECT_EQ(Match().current_ID, fallen.empty() ? 2 : 1);
        // Equal flags mean that nothing fell or that both kinds did, and then the groups stay
        // open.
        EXPECT_EQ(Solids(), solids == stripes ? 0 : (solids ? 1 : 2));
        if (solids && !stripes) {
            EXPECT_THAT(*Match().cuePlayers[2]->GetLeftTargets(), ElementsAre(8, 9, 10, 11, 12, 13, 14, 15));
        }
    }
    EXPECT_EQ(outcomes.size(), 4U);
}

TEST_F(EightBallTest, ABlackOnTheBreakIsUndoneAndHeldAgainstNobody) {
    StartMatch(Stage::Break, {{9, 0, 4}, {8, 0, -6}});
    ASSERT_TRUE(table.Play(kUpAndDown));
    // The record of round 1 keeps both balls although they are put back on the table. They are
    // expected in ascending order, even though the shot goes for the 9 first.
    ASSERT_THAT(Match().cuePlayers[1]->ballInHoleRecord->at(1), ElementsAre(8, 9));
    EXPECT_TRUE(table.Data().isFirsTime);
    EXPECT_EQ(At(9), Vec3(0, 0.35F, 4));
    EXPECT_EQ(At(8), Vec3(0, 0.35F, -6));
    EXPECT_FALSE(Match().cuePlayers[1]->blackAndTargetBothInHole);
}

TEST_F(EightBallTest, ATimeOutIsAFoulAndLeavesNothingOfTheTurnBehind) {
    std::vector<int> shown;
    StartMatch(Stage::Break, {{0, -10, 0}});
    // Shortens the turn to two seconds, so that the 3.2 seconds run below outlast it.
    Match().timeOwner = 2;
    table.Facade().OnTimeUpdate.Add(this, [&](int left, int /*used*/) { shown.push_back(left); });
    // A planned rebound and a cue ball held on top of the black are two leftovers that the
    // time-out must clear away.
    table.Table().setAfterReboundBallVelocity(kRight, kForward);
    DragCueBall(At(8).x, At(8).z);
    table.RunSeconds(3.2);

    // The last value is the full allowance again, which belongs to the next turn.
    EXPECT_THAT(shown, ElementsAre(1, 0, -1, 0, 2));
    ExpectTip({96, 89});
    EXPECT_TRUE(Match().moveBall);
    EXPECT_FALSE(table.Data().isFirsTime || table.Data().isHavReboundTarget || Match().touchMainBall);
    EXPECT_GT(RoomAroundCueBall(), 0.79);
    EXPECT_TRUE(table.Table().isCanDrawLineAndSphere());
}

TEST_F(EightBallTest, TheMatchStateAndThePlayersAnswerThroughTheirProperties) {
    StartMatch(Stage::Open, {});
    const std::optional<std::string> limit =
        DataMgr::Instance()->GameGlobalInfo().GetGlobalMsgByID(GlobaInfo::kSecondsPerTurn);
    ASSERT_TRUE(limit);
    EXPECT_EQ(Match().TimeOwner(), std::stoi(*limit));
    const CuePVPData fresh(45);
    EXPECT_EQ(fresh.TimeOwner(), 45);
    EXPECT_TRUE(fresh.MoveBall());
    EXPECT_EQ(fresh.CurrentID(), -1);

    // Player 1 goes by "you" whatever its name is set to.
    CuePlayer& you = *Match().CuePlayers().at(1);
    CuePlayer& other = *Match().CuePlayers().at(2);
    you.SetName("Ann");
    other.SetName("Bob");
    other.SetName1("Bob's");
    EXPECT_EQ(you.Name(), CueController::Word(102));
    EXPECT_EQ(other.Name(), "Bob");
    EXPECT_EQ(other.Name1(), "Bob's");

    other.SetIsWin(true);
    other.SetBlackAndTargetBothInhole(true);
    other.SetDebugAI(true);
    other.SetDebugNext(true);
    const std::shared_ptr<CuePlayer> copy = other.Clone();
    EXPECT_TRUE(copy->IsWin() && copy->BlackAndTargetBothInhole() && copy->DebugAI() && copy->DebugNext());
    EXPECT_EQ(copy->Name(), "Bob");
    EXPECT_EQ(copy->BallInHoleRecord(), other.BallInHoleRecord());
}

TEST_F(EightBallTest, TheBallInHandStaysInItsAreaAndEndsOnAFreePlace) {
    StartMatch(Stage::Break, {{0, -10, 0}});
    // Before the break the ball may not go beyond x -8: a drop at (5, 2) ends at (-8, 2), with z
    // untouched.
    DropCueBall(5, 2);
    EXPECT_NEAR(glm::distance(At(0), Vec3(-8, 0.35F, 2)), 0, 1e-3);

    // A ball on the centre gives the push no direction, and two around it would push for ever.
    const std::vector<Place> crowds[] = {{{1, 4, 0}}, {{1, 0, 0}}, {{1, 0.4F, 0}, {2, -0.4F, 0}}};
    // Taken by value, because the cue ball is appended to each crowd. It goes last, so balls[0] is
    // still the ball it gets dropped on.
    for (std::vector<Place> balls : crowds) {
        balls.push_back({0, -5, 0});
        StartMatch(Stage::Open, balls);
        DropCueBall(balls[0].x, 0);
        EXPECT_GT(RoomAroundCueBall(), 0.79);
        // The upper bound keeps the search for a free place from throwing the ball far from where
        // it was dropped.
        EXPECT_LT(RoomAroundCueBall(), 1.7);
        EXPECT_EQ(table.Table().transform()->Position(), At(0));
    }

    // The last crowd is still on the table. This soft touch is no foul while the groups are open,
    // so player 2 gets no ball in hand and the drag below must not move the cue ball at all.
    ASSERT_TRUE(table.Play({rig::Heading(At(1) - At(0)), 0.05F}));
    const Vec3 played = At(0);
    DropCueBall(10, 5);
    EXPECT_EQ(At(0), played);
}

TEST_F(EightBallTest, AFallenCueBallDoesNotComeBackOntoAnotherBall) {
    StartMatch(Stage::Open, {{1, 5, 5}});
    rig::Aim(0);
    rig::Shoot(0.3F);
    table.RunUntil([&] { return table.Ball(0).ballIsOut; });
    // Moved while the cue ball is down, to 0.1 from the spot it was shot from.
    table.Ball(1).MoveTo({0.1F, 0.35F, 0});
    table.RunUntil(rig::IsSettled);
    EXPECT_FALSE(table.Ball(0).ballIsOut);
    EXPECT_GT(RoomAroundCueBall(), 0.79);
}

TEST_F(EightBallTest, AForcedEndCountsOnceEvenWhileTheBlackIsRollingIn) {
    StartMatch(Stage::OnStripes, {{8, 0, 4}}, {1});
    rig::Aim(0);
    rig::Shoot(0.3F);
    // The black has been struck but has not fallen yet. Left alone it would win the match for
    // player 1, as it is the target here.
    table.RunUntil([&] { return table.Data().inRoundFirstTouch; });
    table.Facade().ForceGameEnd(false);
    table.RunSeconds(5);
    // By now the black has had five seconds to drop. Neither that nor this second call, with the
    // opposite result, may report another end or change the winner.
    table.Facade().ForceGameEnd(true);
    EXPECT_EQ(ends.size(), 1U);
    EXPECT_EQ(Winner(), 2);
}

} // namespace
} // namespace Game
