/*
 * Builds one SVG text that shows the levels in a grid, a page to a row. DrawLevel draws a table
 * around its own origin in table units, and DrawContactSheet moves each drawing into its cell. The
 * viewBox keeps those units, while width and height scale them to pixels.
 */
#include "prover/ContactSheet.h"

#include "data/DataInfoManager.h"
#include "prover/Tuning.h"

namespace prover {
namespace {

using namespace Game;

// In table units.
constexpr int kCellWidth = 35;
// The cloth takes 16 of these units; the other 5 leave room for the title and the pockets.
constexpr int kCellHeight = 21;
constexpr int kPixelsPerUnit = 7;

std::string DrawLevel(int id) {
    const Settings settings = ShippedSettings(id);
    std::string svg = fmt::format(R"(<rect x="-16" y="-8" width="32" height="16" fill="#1c8cb0"/>)"
                                  R"(<text x="-16" y="-8.7" font-size="2" fill="#fff">{}: {} {}</text>)",
                                  id - kFirstLevelId + 1, settings.limit, settings.timed ? "s" : "misses");
    for (const int x : {-16, 0, 16}) {
        svg += fmt::format(R"(<circle cx="{0}" cy="-8" r=".8"/><circle cx="{0}" cy="8" r=".8"/>)", x);
    }
    // Balls are drawn large, and by kind: the cue ball, solids, the black and stripes.
    const std::map<int, std::string_view> fills{{BallType::white, "#fff"},
                                                {BallType::pure, "#fc2"},
                                                {BallType::black, "#000"},
                                                {BallType::colored, "#d22"}};
    for (const BallInfo& ball : rig::TableRig::Level(id).balls) {
        // SVG's y axis points down, so z is negated. A ball type without an entry in fills makes
        // at() throw.
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r=".5" fill="{}"/>)", ball.posX, -ball.posZ,
                           fills.at(ball.ballType));
    }
    return svg;
}

} // namespace

std::string DrawContactSheet() {
    std::string levels;
    for (const int id : DataInfoManager::Instance()->GetAllLevelIds()) {
        // A level 9 after the first falls in row 1, column 1, with its centre at (52.5, 32.55).
        // The 0.55 puts the table about one unit below the middle of its cell, for the title above
        // it.
        const auto [row, column] = std::div(id - kFirstLevelId, kLevelsPerPage);
        levels += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", (column + 0.5) * kCellWidth,
                              (row + 0.55) * kCellHeight, DrawLevel(id));
    }
    const int width = kLevelsPerPage * kCellWidth;
    const int height = kPages * kCellHeight;
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" font-family="Lato">)"
        "<rect width=\"100%\" height=\"100%\" fill=\"#101a28\"/>\n{}</svg>\n",
        width * kPixelsPerUnit, height * kPixelsPerUnit, width, height, levels);
}

} // namespace prover
