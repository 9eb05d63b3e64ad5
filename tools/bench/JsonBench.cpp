// Reading JSON: the save, the preferences and every shipped table go through it.

#include "engine/core/Json.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Json;

/// A save whose list of passed levels has as many entries as the range asks; damage may make it long.
void ParseAListOfRecords(benchmark::State& state) {
    Json::Array passes;
    for (int entry = 0; entry < state.range(0); ++entry) {
        passes.emplace_back(Json::Members{{"PassLvID", 10001 + entry}, {"PassLvStar", 2}});
    }
    const std::string text = Json(Json::Members{{"mPlayerPassInfoSave", passes}}).Dump();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(Json::Parse(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseAListOfRecords)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
