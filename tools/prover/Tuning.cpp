/*
 * Works out a level's limit and star thresholds from the bot's attempts and puts them into the
 * text of its page. Tune fits the limit first, because the passing scores and the clear from
 * FindClear depend on it, and then sets the upper two stars from both. PassingScores decides what
 * counts as a pass for the limit and the stars alike.
 */
#include "prover/Tuning.h"

#include "data/DataMgr.h"
#include "prover/Planner.h"

namespace prover {
namespace {

using namespace Game;

constexpr double kFirstPageRate = 0.985;
constexpr double kLastPageRate = 0.33;
constexpr int kFewestMisses = 3;
constexpr int kFewestSeconds = 60;
constexpr int kSecondsStep = 5;
constexpr int kPointsPerMiss = 1000;
constexpr int kPointsPerSecond = 50;
constexpr int kPointsStep = 100;

// Falls in a straight line from the first page to the last: the second page gets 0.985 - 0.655 /
// 11, or about 0.925. Levels on one page share a rate.
double WantedRate(int levelId) {
    const int page = (levelId - kFirstLevelId) / kLevelsPerPage;
    return std::lerp(kFirstPageRate, kLastPageRate, page / (kPages - 1.0));
}

// Tries limits of 3 to 60 misses, or 60 to 300 seconds in fives, and keeps the lowest of equally
// good ones. The attempts must not be empty, since the pass rate divides by their number.
int TuneLimit(std::span<const Attempt> attempts, bool timed, double rate) {
    const auto distance = [&](int limit) {
        const auto passes = static_cast<double>(PassingScores(attempts, {timed, limit}).size());
        return std::abs(passes / static_cast<double>(attempts.size()) - rate);
    };
    const int step = timed ? kSecondsStep : 1;
    int best = timed ? kFewestSeconds : kFewestMisses;
    for (int limit = best; limit <= 60 * step; limit += step) {
        best = distance(limit) < distance(best) ? limit : best;
    }
    return best;
}

// The scores must be sorted. With 200 of them, 90 percent gives index 180, which leaves 20 from
// there up. An empty list throws.
int Percentile(const std::vector<int>& rising, std::size_t percent) {
    return rising.at(rising.size() * percent / 100);
}

} // namespace

Settings ShippedSettings(int levelId) {
    const LevelSetInfoDetail& row = *DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId);
    const bool timed = row.LevelType() == LevelSetInfoDetail::kTimeLimited;
    return {timed,
            timed ? row.LevelTimeMax() : row.LevelCueMax(),
            {row.LevelStar1Point(), row.LevelStar2Point(), row.LevelStar3Point()}};
}

std::vector<int> PassingScores(std::span<const Attempt> attempts, const Settings& settings) {
    std::vector<int> scores;
    for (const Attempt& attempt : attempts) {
        const int left = settings.limit - attempt.Spent(settings.timed);
        // Using up the limit exactly is a failure. With 5 misses allowed and 2 made, 3000 points
        // become 6000.
        if (left > 0 && attempt.points > 0) {
            scores.push_back(attempt.points + left * (settings.timed ? kPointsPerSecond : kPointsPerMiss));
        }
    }
    std::ranges::sort(scores);
    return scores;
}

Settings Tune(rig::TableRig& table, int levelId, std::span<const Attempt> attempts) {
    Settings settings = ShippedSettings(levelId);
    settings.limit = TuneLimit(attempts, settings.timed, WantedRate(levelId));

    LevelInfo level = rig::TableRig::Level(levelId);
    (settings.timed ? level.Cuetime : level.CueNumber) = settings.limit;
    const std::optional<Clear> clear = FindClear(table, level);
    if (!clear) {
        throw std::runtime_error(fmt::format("level {} has no clear within its limit", levelId));
    }

    // A replay may read the clock a second or two differently.
    const int provable = clear->score - (settings.timed ? 3 * kPointsPerSecond : 0);
    const std::vector<int> scores = PassingScores(attempts, settings);
    const auto toPot = static_cast<int>(std::ranges::count_if(level.balls, [](const BallInfo& ball) {
        return ball.ballType == BallType::pure || ball.ballType == BallType::black;
    }));
    auto& [one, two, three] = settings.stars;
    one = toPot * kPointsStep;
    // Capped by the clear and rounded down to a full hundred, so that three stars can be reached:
    // a percentile of 7340 gives 7400, but 7200 if the clear proves just 7250.
    three = std::min(Percentile(scores, 90) + kPointsStep, provable) / kPointsStep * kPointsStep;
    two = std::min(Percentile(scores, 50), three - (settings.timed ? 3 * kPointsStep : kPointsPerMiss));
    // Raising two above one comes last, so it wins over the gap to three.
    two = std::max(two / kPointsStep * kPointsStep, one + kPointsStep);
    return settings;
}

std::string WithSettings(const std::string& page, int levelId, const Settings& settings) {
    std::string text = page;
    const auto replaceLine = [&](std::string_view keyword, const std::string& values) {
        // The newline stops level 1000 from matching 10001. A missing header gives npos, from
        // where the keyword is not found either, so that case throws below as well.
        const std::size_t start = text.find(keyword, text.find(fmt::format("level {}\n", levelId)));
        if (start == std::string::npos) {
            throw std::runtime_error(fmt::format("level {} has no '{}' on its page", levelId, keyword));
        }
        text.replace(start, text.find('\n', start) - start, fmt::format("{} {}", keyword, values));
    };
    replaceLine(settings.timed ? "seconds" : "misses", std::to_string(settings.limit));
    replaceLine("stars", fmt::format("{}", fmt::join(settings.stars, " ")));
    return text;
}

} // namespace prover
