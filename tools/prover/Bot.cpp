/*
 * Plays a level as an imperfect player. Play restarts the table, then takes shots from Choose,
 * spoils each by AimError and plays it, until the level ends or the fouls reach kHopeless.
 * Listeners on the table fill in fouls and points along the way.
 */
#include "prover/Bot.h"

#include "prover/Pots.h"

#include <numbers>

namespace prover {
namespace {

using namespace Game;

constexpr float kAimDeviation = 0.5F;
constexpr float kScatterForce = 0.6F;
/// More fouls than any level allows; an attempt is given up there.
constexpr int kHopeless = 30;

} // namespace

Attempt Bot::Play(int levelId, int seed) {
    m_Random = RandomSequence(static_cast<std::uint64_t>(levelId) << 32U | static_cast<std::uint32_t>(seed));
    LevelInfo level = rig::TableRig::Level(levelId);
    // One above the loop's own cap, so the level's limit on misses does not cut an attempt short.
    // If the loop gives up before the level ends, points stays 0, which PassingScores does not
    // count as a pass.
    level.CueNumber = kHopeless + 1;
    level.Cuetime = 3600;
    m_Table.Start(level);

    Attempt attempt;
    const Object listener;
    m_Table.Facade().OnGameUITip.Add(&listener, [&](const std::string& /*foul*/) { ++attempt.fouls; });
    m_Table.Facade().OnGameEnd.Add(
        &listener, [&](const LevelEndInfo& end) { attempt.points = end.Score - end.Cur_Score; });
    while (!m_Table.Data().isEnd && attempt.fouls < kHopeless) {
        rig::Shot shot = Choose();
        shot.degrees += AimError();
        m_Table.Play(shot);
        ++attempt.shots;
    }
    return attempt;
}

rig::Shot Bot::Choose() {
    if (const std::vector<Pot> pots = FindPots(m_Table); !pots.empty()) {
        return {pots.front().degrees, pots.front().force};
    }
    // With nothing on, it stirs things up.
    const BallList targets = Targets(m_Table);
    const Ref<BallController>& ball =
        targets.at(static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(targets.size()))));
    return {rig::Heading(ball->Position() - m_Table.Data().ballController->Position()), kScatterForce};
}

float Bot::AimError() {
    // Two even draws make one from a bell curve.
    const float size = std::sqrt(-2 * std::log(1 - m_Random.Value()));
    // Draws of 0.5 and 0 give 0.5 * 1.18 * 1, an error of about 0.59 degrees.
    return kAimDeviation * size * std::cos(2 * std::numbers::pi_v<float> * m_Random.Value());
}

} // namespace prover
