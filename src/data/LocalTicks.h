#pragma once

#include "engine/core/Time.h"

#include <cstdint>

/// The save file's form of a date and time: units of 100 ns since the start of year 1, on the local clock.
namespace Game::LocalTicks {

constexpr std::int64_t kPerSecond = 10'000'000;
constexpr std::int64_t kPerDay = kPerSecond * 24 * 60 * 60;

inline std::int64_t Now() {
    constexpr std::int64_t kSecondsUntil1970 = 62'135'596'800;
    const double unixTime = engine::Time::UnixNow();
    const std::int64_t offset = kSecondsUntil1970 + engine::Time::ToLocal(unixTime).tm_gmtoff;
    return offset * kPerSecond + static_cast<std::int64_t>(unixTime * kPerSecond);
}

inline bool IsLaterDay(std::int64_t ticks, std::int64_t than) {
    return ticks / kPerDay > than / kPerDay;
}

} // namespace Game::LocalTicks
