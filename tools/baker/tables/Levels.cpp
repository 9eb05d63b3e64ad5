#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "baker/tables/Row.h"
#include "baker/tables/Tables.h"
#include "data/Scrambling.h"

namespace baker {
namespace {

using namespace tables;

constexpr double kBallRadius = 0.35;
constexpr double kClothHalfLength = 16;
constexpr double kClothHalfWidth = 8;
constexpr int kCueBall = 0;
constexpr int kBlack = 8;
constexpr int kLastBall = 15;
constexpr int kLastPocket = 5;
constexpr int kNoPocket = -1;
constexpr int kFirstLevel = 10001;
constexpr int kFirstVersusLayout = 90000;
constexpr int kLevelsPerStage = 8;

struct Ball {
    int id = 0;
    double x = 0;
    double z = 0;
};

struct Level {
    Row heading;
    int id = 0;
    int misses = 0;
    int seconds = 0;
    std::array<int, 3> stars{};
    std::vector<int> bonusPockets;
    std::vector<Ball> balls;

    bool IsArcade() const { return id < kFirstVersusLayout; }
    bool Has(int ballId) const { return std::ranges::count(balls, ballId, &Ball::id) > 0; }
};

void ReadBall(const Row& row, Level& level) {
    row.ExpectCells(4);
    const Ball ball{row.Int(1), row.Number(2), row.Number(3)};
    if (ball.id < kCueBall || ball.id > kLastBall || level.Has(ball.id)) {
        row.Refuse(fmt::format("ball {} does not exist or is on the table already", ball.id));
    }
    if (std::abs(ball.x) > kClothHalfLength - kBallRadius ||
        std::abs(ball.z) > kClothHalfWidth - kBallRadius) {
        row.Refuse(fmt::format("ball {} lies off the cloth", ball.id));
    }
    for (const Ball& other : level.balls) {
        if (std::hypot(ball.x - other.x, ball.z - other.z) < 2 * kBallRadius) {
            row.Refuse(fmt::format("ball {} overlaps ball {}", ball.id, other.id));
        }
    }
    level.balls.push_back(ball);
}

void ReadStars(const Row& row, Level& level) {
    row.ExpectCells(4);
    level.stars = {row.Int(1), row.Int(2), row.Int(3)};
    if (level.stars[0] <= 0 || level.stars[1] <= level.stars[0] || level.stars[2] <= level.stars[1]) {
        row.Refuse("the thresholds must rise");
    }
}

void ReadBonusPockets(const Row& row, Level& level) {
    for (std::size_t column = 1; column < row.cells.size(); ++column) {
        const int pocket = row.Int(column);
        if (pocket < kNoPocket || pocket > kLastPocket) {
            row.Refuse(fmt::format("there is no pocket {}", pocket));
        }
        level.bonusPockets.push_back(pocket);
    }
}

void ReadRow(const Row& row, std::vector<Level>& levels) {
    const std::string& keyword = row.Text(0);
    if (keyword == "level") {
        if (row.Int(1) < kFirstLevel || std::ranges::count(levels, row.Int(1), &Level::id) > 0) {
            row.Refuse(fmt::format("the id is below {} or taken", kFirstLevel));
        }
        levels.push_back({.heading = row, .id = row.Int(1)});
    } else if (levels.empty()) {
        row.Refuse("expected 'level' first");
    } else if (keyword == "ball") {
        ReadBall(row, levels.back());
    } else if (keyword == "misses") {
        levels.back().misses = row.Int(1);
    } else if (keyword == "seconds") {
        levels.back().seconds = row.Int(1);
    } else if (keyword == "stars") {
        ReadStars(row, levels.back());
    } else if (keyword == "bonus") {
        ReadBonusPockets(row, levels.back());
    } else {
        row.Refuse(fmt::format("unknown keyword '{}'", keyword));
    }
}

void CheckComplete(const Level& level) {
    if (!level.Has(kCueBall) || !level.Has(kBlack)) {
        level.heading.Refuse(fmt::format("level {} lacks the cue ball or the black", level.id));
    }
    const bool hasOneLimit = (level.misses > 0) != (level.seconds > 0);
    if (level.IsArcade() && (!hasOneLimit || level.stars[0] == 0)) {
        level.heading.Refuse(
            fmt::format("level {} needs its settings: stars, and misses or seconds", level.id));
    }
}

/// As the game's BallType: cue 0, solid 1, black 2, striped -1.
int Kind(const Ball& ball) {
    if (ball.id == kCueBall) {
        return 0;
    }
    if (ball.id == kBlack) {
        return 2;
    }
    return ball.id < kBlack ? 1 : -1;
}

std::string Layout(const Level& level) {
    std::vector<std::string> balls;
    balls.reserve(level.balls.size());
    for (const Ball& ball : level.balls) {
        balls.push_back(fmt::format(R"({{"ballType":{},"ballId":{},"posX":{},"posZ":{}}})", Kind(ball),
                                    ball.id, ball.x, ball.z));
    }
    return fmt::format(R"({{"id":{},"balls":[{}]}})", level.id, fmt::join(balls, ","));
}

std::string Settings(const Level& level) {
    return fmt::format(R"({{"c_id":{},"c_stage_id":{},"c_levelType":{},"c_turn":{},"c_time":{},)"
                       R"("c_star1":{},"c_star2":{},"c_star3":{},)"
                       R"("c_pocketDouble":[{}],"c_pocketDead":[],"c_pocketIce":[]}})",
                       level.id, (level.id - kFirstLevel) / kLevelsPerStage + 1, level.seconds > 0 ? 1 : 0,
                       level.misses, level.seconds, level.stars[0], level.stars[1], level.stars[2],
                       fmt::join(level.bonusPockets, ","));
}

void BakeLevels(const std::vector<Path>& sources, const Path& layoutFile, const Path& settingsFile) {
    std::vector<Level> levels;
    for (const Path& source : sources) {
        for (const Row& row : ReadRows(source, Separator::Spaces)) {
            ReadRow(row, levels);
        }
    }
    std::vector<std::string> layouts;
    std::vector<std::string> settings;
    for (const Level& level : levels) {
        CheckComplete(level);
        layouts.push_back(Layout(level));
        if (level.IsArcade()) {
            settings.push_back(Settings(level));
        }
    }
    WriteFile(layoutFile, fmt::format("[\n{}\n]\n", fmt::join(layouts, ",\n")));
    WriteFile(settingsFile, Game::Scramble(JsonTable("Levelinfo", settings)));
}

} // namespace

void AddLevels(Bakery& bakery) {
    const std::vector<Path> sources = bakery.Find("Data/levels", ".levels");
    const Path layouts = bakery.Output("Data/level.json");
    const Path settings = bakery.Output("Data/Levelinfo.bytes");
    bakery.Add({sources, {layouts, settings}, [=] { BakeLevels(sources, layouts, settings); }});
}

} // namespace baker
