#include "driver/TemporaryFolder.h"
#include "engine/render/Rendering.h"
#include "engine/render/Surface.h"
#include "rig/TableRig.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

/// The room, the table, sixteen balls and the cue at 1920 x 1080, until the device has finished.
void TableFrame(benchmark::State& state) {
    const driver::TemporaryFolder data;
    World world({.dataFolder = data.Path()});
    rig::TableRig table(world);
    table.Start(rig::TableRig::Level(90001), GameMode::PlayWithPlayer);
    Surface surface(Screen::Size());
    surface.DrawAndWait(Rendering::Get().BuildFrame());
    for ([[maybe_unused]] auto _ : state) {
        table.RunFrame();
        surface.DrawAndWait(Rendering::Get().BuildFrame());
    }
}
BENCHMARK(TableFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
