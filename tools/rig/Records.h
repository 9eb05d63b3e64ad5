#pragma once

#include "rig/Shot.h"

#include <map>
#include <string>
#include <vector>

namespace rig {

/// A recorded clear takes this long over each shot, so that a player could make it on the clock.
inline constexpr double kSecondsToAim = 6;

/// By level id: the shots that clear it.
using Records = std::map<int, std::vector<Shot>>;

/// A line "level ID", then a line "DEGREES FORCE X Y" for each shot. Bad text throws.
Records ParseRecords(std::string_view text);
std::string FormatRecords(const Records& records);

} // namespace rig
