#pragma once

#include <string_view>

/// Marks a stretch of code for a profiler. No profiler is attached, so the marks cost nothing.
namespace Game::ProfilerSample {

inline constexpr bool EnableProfilerSample = true;
inline constexpr bool EnableFormatStringOutput = true;

inline void BeginSample(std::string_view /*name*/, const auto&... /*formatArguments*/) {}
inline void EndSample() {}

} // namespace Game::ProfilerSample
