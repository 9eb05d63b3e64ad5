/*
 * Checks the computer opponent in two ways: single turns from fixed layouts, where its choice or
 * its pot is known beforehand, and whole matches between a strong and a weak one, judged by their
 * rates of success. StartTurn hands player 2 a prepared table. WatchTurn then runs the clock
 * through one turn, reading the opponent's plan when the shot starts and its result when the balls
 * are at rest, and adds both to a Tally.
 */
#include "engine/core/Random.h"
#include "support/TableTest.h"
#include "table/opponent/CueAI.h"

namespace Game {
namespace {

// A turn that times out counts in `turns` and `timeOuts` alone. A bank counts as reached when the
// chosen ball is the first one hit, whether or not it falls. The longest turn is the time until
// the shot starts, in game seconds.
struct Tally {
    int turns = 0;
    int timeOuts = 0;
    int direct = 0;
    int directPotted = 0;
    int banks = 0;
    int banksReached = 0;
    double longestTurn = 0;
};

class OpponentTest : public TableTest {
protected:
    CuePVPData& Match() const { return table.Versus().PVPData(); }
    // Needs a current player that is run by the computer, and follows the turn: after a change of
    // turn it returns the other player's opponent.
    CueAI& Opponent() const { return *Match().currentPlayer->cueAI; }

    /// An open table after the break, with the computer to play.
    void StartTurn(const std::vector<rig::Place>& balls, AIType strength, bool ballInHand = false) {
        table.SetUp(rig::TableRig::Layout(balls), GameMode::PlayWithAI, strength);
        for (const rig::Place& ball : balls) {
            table.Ball(ball.id).MoveTo({ball.x, 0.35F, ball.z});
        }
        table.Data().isFirsTime = false;
        Match().moveBall = ballInHand;
        // The id and the pointer must name the same player, and both are set before the first
        // frame gives the opponent a chance to act.
        Match().current_ID = 2;
        Match().currentPlayer = Match().cuePlayers[2];
        table.RunFrame();
    }

    // A shot that ends the match may start no further round, so either event will do.
    void FinishTurn() {
        const int round = table.Data().roundNumber;
        ASSERT_TRUE(table.RunUntil([&] { return table.Data().roundNumber != round || table.Data().isEnd; }));
    }

    /// Plays the turn that has just begun and books how it went.
    void WatchTurn(Tally& tally) {
        const CueControllerData& data = table.Data();
        // Bound before the clock runs, as Opponent() would give the other player's once the turn
        // has passed.
        const CueAI& opponent = Opponent();
        const int round = data.roundNumber;
        const bool isBreak = data.isFirsTime;
        const double start = Time::Now();
        ++tally.turns;
        table.RunUntil([&] { return !data.allIsSleeping || data.roundNumber != round; });
        tally.longestTurn = std::max(tally.longestTurn, Time::Now() - start);
        if (data.roundNumber != round) {
            ++tally.timeOuts;
            return;
        }

        // The plan is read while the balls roll, because the end of a turn clears the rebound
        // target.
        const Ref<BallController> chosen = opponent.targetBallController;
        const bool isBank = data.isHavReboundTarget;
        const bool isDirect = !isBreak && !opponent.targetsToHoleList2.empty();
        table.RunUntil([&] { return data.allIsSleeping; });
        tally.direct += isDirect ? 1 : 0;
        // Read before FinishTurn, while the table still shows the result of this shot.
        tally.directPotted += isDirect && chosen->ballIsOut ? 1 : 0;
        tally.banks += isBank ? 1 : 0;
        tally.banksReached += isBank && data.firstHitBall == chosen ? 1 : 0;
        FinishTurn();
    }
};

TEST_F(OpponentTest, ItChoosesTheNearestBallAndThenItsStraightestPocket) {
    // Ball 2 is 3.1 away and ball 1 is 5 away, so ball 2 has to be chosen.
    StartTurn({{0, 0, 0}, {1, 0, -5}, {2, 3, 0.8F}, {8, -12, 0}}, AIType::High);
    Opponent().CollectCandidates(true);
    const CueAI::TargetToHole shot = Opponent().ProcessRoad().value();
    EXPECT_EQ(shot.id, 2);
    EXPECT_EQ(shot.holeID, 2);
}

TEST_F(OpponentTest, ABankPointFollowsTheMirrorRule) {
    StartTurn({{0, -4, 1.65F}, {8, -12, 0}}, AIType::High);
    // Mirrored in the cushion line z 7.65, the target moves from z -2.35 to 17.65. The line to it
    // from (-4, 1.65) climbs 16 over a width of 8, so it meets the cushion 6 higher and 3 further
    // right, at x -1.
    EXPECT_NEAR(glm::distance(Opponent().checkRebound({4, 0.35F, -2.35F}, kForward), Vec3(-1, 0.35F, 7.65F)),
                0, 1e-3);
}

TEST_F(OpponentTest, OnlyTheStrongOpponentBanksOutOfASnooker) {
    // The black is 0.04 off the line from the cue ball to ball 1, which leaves no direct way.
    const std::vector<rig::Place> snooker{{0, -1, -2}, {1, 13, -5}, {8, -0.1F, -2.15F}};
    StartTurn(snooker, AIType::Low);
    Opponent().CollectCandidates(true);
    EXPECT_FALSE(Opponent().ProcessRoad());

    StartTurn(snooker, AIType::High);
    Tally tally;
    WatchTurn(tally);
    EXPECT_EQ(tally.banksReached, 1);
    EXPECT_TRUE(table.Ball(1).ballIsOut);
}

TEST_F(OpponentTest, WithTheBallInHandItPlacesBehindItsBallAndPots) {
    StartTurn({{0, -12, -5}, {1, 13, 5}, {8, -11, -4.6F}}, AIType::High, true);
    // The controls must refuse a shot by hand during the computer's turn.
    EXPECT_FALSE(rig::Shoot(1));
    ASSERT_TRUE(table.RunUntil([&] { return !table.Data().allIsSleeping; }));
    // Measured as soon as the balls wake, before the cue ball has covered any real distance.
    EXPECT_NEAR(glm::distance(At(0), At(1)), 3.5, 0.01);
    FinishTurn();
    EXPECT_TRUE(table.Ball(1).ballIsOut);
}

TEST_F(OpponentTest, ThePlainOpponentPotsTheFirstBallItCanWithoutSpin) {
    StartTurn({{0, -8, 3}, {1, -13, 6}, {8, 12, 0}}, AIType::normal);
    // Spin left over on the controls must not find its way into the opponent's shot.
    table.Data().cueBallPivotY = 1;
    ASSERT_TRUE(table.RunUntil([&] { return !table.Data().allIsSleeping; }));
    EXPECT_EQ(table.Data().ballShotAngularVelocity, Vec3(0));
    FinishTurn();
    EXPECT_TRUE(table.Ball(1).ballIsOut);
}

TEST_F(OpponentTest, MatchesBetweenTheTwoStrengthsEndAndTheStrongerMostlyWins) {
    // The strength belongs to the table, so it is switched as each turn starts. Player 1 is the strong one.
    table.Facade().OnStartRound.Add(this, [this](const GameRoundInfo& info) {
        table.Table().aiType = info.currentID == 1 ? AIType::High : AIType::Low;
    });
    const int matches = Trials(40);
    Tally high;
    Tally low;
    int highWins = 0;
    for (int match = 0; match < matches; ++match) {
        Random::Seed(static_cast<std::uint64_t>(match));
        table.SetUp(rig::TableRig::Level(90001), GameMode::PlayWithNetPlayer);
        Match().cuePlayers[1]->OpenAI(true);
        table.RunFrame();
        while (!table.Data().isEnd) {
            // Keeps a match that never ends from hanging the test.
            ASSERT_LT(table.Data().roundNumber, 300) << "match " << match;
            ASSERT_NO_FATAL_FAILURE(WatchTurn(Match().current_ID == 1 ? high : low));
        }
        highWins += table.Data().isWin ? 1 : 0;
    }

    for (const auto& [name, tally] : {std::pair("High", high), std::pair("Low", low)}) {
        RecordProperty(
            name,
            fmt::format(
                "{} turns, {} timed out, longest {:.1f} s; potted {} of {} direct; reached {} of {} banks",
                tally.turns, tally.timeOuts, tally.longestTurn, tally.directPotted, tally.direct,
                tally.banksReached, tally.banks));
    }
    // With 40 matches the bound below is 28 less 6.3, so 22 wins are enough.
    RecordProperty("HighWins", highWins);
    // A sample of n may fall short of the true share by two deviations, which is about its root.
    EXPECT_GE(highWins, matches * 0.7 - std::sqrt(matches));
    EXPECT_GE(high.directPotted, high.direct * 0.85);
    EXPECT_GE(high.banksReached, high.banks * 0.5);
    EXPECT_LT(high.timeOuts, high.turns * 0.02);
    // A band rather than a minimum, since the weak opponent must not pot too well either: 25 to 65
    // percent passes.
    EXPECT_NEAR(low.directPotted, low.direct * 0.45, low.direct * 0.2);
}

} // namespace
} // namespace Game
