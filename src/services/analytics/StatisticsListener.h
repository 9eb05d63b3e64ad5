#pragma once

#include "services/analytics/StatisticsHelper.h"

/// Counts how often each mode is entered and played, and keeps the record of online-style matches.
namespace Game::StatisticsListener {

using StatisticsHelper::ModeEnterType;

/// Starts listening, for the rest of the run.
void Init();

/// The counters live in the player's record.
int Counter(ModeEnterType type);
void SetCounter(ModeEnterType type, int count);

inline int mode_select() {
    return Counter(ModeEnterType::mode_select);
}

inline int mode_arcade() {
    return Counter(ModeEnterType::mode_arcade);
}

inline int mode_vs_ai() {
    return Counter(ModeEnterType::mode_vs_ai);
}

inline int play_vs_ai() {
    return Counter(ModeEnterType::play_vs_ai);
}

inline int mode_vs_player() {
    return Counter(ModeEnterType::mode_vs_player);
}

inline int play_vs_player() {
    return Counter(ModeEnterType::play_vs_player);
}

/// Adds an online-style match to the totals and the streaks.
void RecordResult(bool isWin);

} // namespace Game::StatisticsListener
