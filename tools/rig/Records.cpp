/*
 * Converts recorded shots to text and back, grouped by level id.
 */
#include "rig/Records.h"

namespace rig {

Records ParseRecords(std::string_view text) {
    constexpr std::string_view kHeading = "level ";
    Records records;
    // The last heading stays in force for the lines below it, and shots before any heading go to
    // level 0. A repeated heading adds to the same list.
    int level = 0;
    for (const std::string_view line : engine::Split(text, "\n")) {
        if (line.starts_with(kHeading)) {
            engine::ParseField(line.substr(kHeading.size()), level);
        } else {
            engine::Vec4 values{0};
            engine::ParseField(line, values);
            // A line "90 1 0 -1" becomes 90 degrees, force 1 and hit point (0, -1).
            records[level].push_back({values.x, values.y, {values.z, values.w}});
        }
    }
    return records;
}

std::string FormatRecords(const Records& records) {
    std::string text;
    for (const auto& [level, shots] : records) {
        text += fmt::format("level {}\n", level);
        for (const Shot& shot : shots) {
            text +=
                fmt::format("  {} {} {} {}\n", shot.degrees, shot.force, shot.hitPoint.x, shot.hitPoint.y);
        }
    }
    return text;
}

} // namespace rig
