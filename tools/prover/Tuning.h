#pragma once

#include "prover/Bot.h"

#include <array>
#include <span>

namespace prover {

inline constexpr int kLevelsPerPage = 8;
inline constexpr int kPages = 12;

struct Settings {
    bool timed = false;
    int limit = 0; ///< Misses or seconds.
    std::array<int, 3> stars{};
};

Settings ShippedSettings(int levelId);

/// The final scores of the attempts that pass under these settings, rising.
std::vector<int> PassingScores(std::span<const Attempt> attempts, const Settings& settings);

/// The limit under which the bot passes about as often as it should this far into the game, and thresholds
/// that give it one star for a pass, two for its better half and three for about one pass in ten.
Settings Tune(rig::TableRig& table, int levelId, std::span<const Attempt> attempts);

/// The text of a page of levels, with that level's limit and thresholds replaced.
std::string WithSettings(const std::string& page, int levelId, const Settings& settings);

} // namespace prover
