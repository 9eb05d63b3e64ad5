#include "prover/Planner.h"

#include "prover/Pots.h"
#include "rig/Lessons.h"
#include "rig/Records.h"

namespace prover {
namespace {

using namespace Game;

constexpr std::size_t kBeamWidth = 5;
constexpr std::size_t kPotsTried = 14;
constexpr int kMostShots = 14;
constexpr std::array kForceFactors{1.0F, 1.7F};
constexpr std::array kSpins{0.0F, 1.0F, -1.0F};
/// With few pots on, it also tries hard shots in this many directions all round.
constexpr std::size_t kFewPots = 3;
constexpr int kWildShots = 240;

/// Records are for people to read too.
float Rounded(float value) {
    return std::round(value * 100) / 100;
}

std::vector<rig::Shot> Candidates(const rig::TableRig& table) {
    std::vector<Pot> pots = FindPots(table);
    pots.resize(std::min(pots.size(), kPotsTried));
    std::vector<rig::Shot> shots;
    for (const Pot& pot : pots) {
        for (const float factor : kForceFactors) {
            for (const float spin : kSpins) {
                shots.push_back(
                    {Rounded(pot.degrees), Rounded(std::min(pot.force * factor, 1.0F)), {0, spin}});
            }
        }
    }
    if (pots.empty() || (pots.size() < kFewPots && Targets(table).size() >= kFewPots)) {
        for (int step = 0; step < kWildShots; ++step) {
            shots.push_back({360.0F * static_cast<float>(step) / kWildShots, 0.9F});
        }
    }
    return shots;
}

class Search {
public:
    Search(rig::TableRig& table, LevelInfo level) : m_Table(table), m_Level(std::move(level)) {}

    std::optional<Clear> Run() {
        // A clear of a level with a lesson begins as the tutorial plays it, so that a new player can go on
        // from there.
        m_Table.Start(m_Level);
        Clear opening{rig::PlayLessons(m_Table, m_Level.id)};
        if (m_Table.Data().isEnd) {
            opening.score = m_Table.Data().score;
            return IsClean() ? std::optional(opening) : std::nullopt;
        }
        std::vector<Clear> beam{opening};
        for (int depth = 0; depth < kMostShots && !beam.empty(); ++depth) {
            std::vector<Clear> next;
            for (const Clear& line : beam) {
                Extend(line, next);
            }
            // Once there is a clear, a line that is already worth less can only fall further behind it.
            std::erase_if(
                next, [this](const Clear& line) { return m_Best && line.score < m_Best->score - kLastBall; });
            std::ranges::stable_sort(next, std::greater(), &Clear::score);
            next.resize(std::min(next.size(), kBeamWidth));
            beam = std::move(next);
        }
        return m_Best;
    }

private:
    /// The most that one more ball usually brings.
    static constexpr int kLastBall = 400;

    void Play(const rig::Shot& shot) {
        if (m_Table.Data().CountcuePlayTime) {
            m_Table.RunSeconds(rig::kSecondsToAim);
        }
        m_Table.Play(shot);
    }

    void Replay(const Clear& line) {
        m_Table.Start(m_Level);
        for (const rig::Shot& shot : line.shots) {
            Play(shot);
        }
    }

    /// Won, with the cue ball still on the table.
    bool IsClean() const { return m_Table.Data().isWin && !m_Table.Data().isMainInHole; }

    /// The score if the level ended now, and a little for leaving an easy pot.
    int Promise() const {
        const std::vector<Pot> pots = FindPots(m_Table);
        const int position = pots.empty() ? -300 : static_cast<int>(std::min(pots.front().margin, 2.0F) * 10);
        const int choice = static_cast<int>(std::min<std::size_t>(pots.size(), 6)) * 5;
        return m_Table.Data().score + m_Table.Table().CalculateEndScore() + position + choice;
    }

    void Extend(const Clear& line, std::vector<Clear>& next) {
        Replay(line);
        for (const rig::Shot& shot : Candidates(m_Table)) {
            Play(shot);
            Clear longer = line;
            longer.shots.push_back(shot);
            const CueControllerData& data = m_Table.Data();
            if (!data.isEnd) {
                longer.score = Promise();
                next.push_back(std::move(longer));
                m_Table.Facade().GoBakLastCueState();
                continue;
            }
            longer.score = data.score;
            if (IsClean() && (!m_Best || longer.score > m_Best->score)) {
                m_Best = std::move(longer);
            }
            Replay(line);
        }
    }

    rig::TableRig& m_Table;
    LevelInfo m_Level;
    std::optional<Clear> m_Best;
};

} // namespace

std::optional<Clear> FindClear(rig::TableRig& table, const LevelInfo& level) {
    // The clock shows its seconds, which the end bonus counts, only to a listener.
    const Object listener;
    table.Facade().OnTimeUpdate.Add(&listener, [](int /*left*/, int /*used*/) {});
    return Search(table, level).Run();
}

} // namespace prover
