#include "bench/Allocations.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Random.h"
#include "rig/TableRig.h"
#include "table/opponent/CueAI.h"

#include <chrono>

#include <benchmark/benchmark.h>

namespace {

using namespace Game;
using Stopwatch = std::chrono::steady_clock;

constexpr int kRack = 90001;

struct TableWorld {
    driver::TemporaryFolder data;
    World world{{.dataFolder = data.Path()}};
    rig::TableRig table{world};
};

double MicrosecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
}

/// Times each physics step from before the first component's call until the last contact is handled.
class StepMeter : public EngineComponent {
public:
    int ExecutionOrder() const override { return -1; }
    void OnCreated() override { Phases().physics.Add(this, &StepMeter::EndStep); }

    void OnPhysicsStep() override {
        m_AllocationsBefore = bench::Allocations();
        m_Start = Stopwatch::now();
    }

    double microseconds = 0;
    double steps = 0;
    double allocations = 0;

private:
    void EndStep() {
        microseconds += MicrosecondsSince(m_Start);
        allocations += static_cast<double>(bench::Allocations() - m_AllocationsBefore);
        ++steps;
    }

    Stopwatch::time_point m_Start;
    std::size_t m_AllocationsBefore = 0;
};

/// The time is that of one step, averaged from the strike to the rest, on the arcade table. Sounds and
/// pockets are included, and so are the allocations of every break.
void PhysicsStepOfABreak(benchmark::State& state) {
    TableWorld scene;
    rig::TableRig& table = scene.table;
    double allocations = 0;
    double potted = 0;
    // The first breaks load the sounds, fill the pools and grow the sound sources to what a break needs.
    for (int warmUp = 0; warmUp < 50; ++warmUp) {
        table.Start(rig::TableRig::Level(kRack));
        table.Play({90, 1});
    }
    for ([[maybe_unused]] auto _ : state) {
        table.Start(rig::TableRig::Level(kRack));
        rig::Aim(90);
        rig::Shoot(1);
        table.RunUntil([&] { return !table.Data().shotingInProgress; });
        const Ref<StepMeter> meter = SceneObject::Create("Meter")->AddComponent<StepMeter>();
        table.RunUntil([&] { return table.Data().allIsSleeping; });
        state.SetIterationTime(meter->microseconds / meter->steps * 1e-6);
        allocations += meter->allocations;
        potted += static_cast<double>(table.Data().startBallControllers.size() -
                                      table.Data().ballControllers.size());
    }
    const auto breaks = static_cast<double>(state.iterations());
    state.counters["allocations a break"] = allocations / breaks;
    state.counters["object balls potted a break"] = potted / breaks;
}
BENCHMARK(PhysicsStepOfABreak)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void AimUpdate(benchmark::State& state) {
    TableWorld scene;
    scene.table.Start(rig::TableRig::Level(kRack), GameMode::PlayWithPlayer);
    scene.table.Play({90, 1});
    CueController& table = scene.table.Table();
    const auto drag = [&table] { return table.MyDrawLineAndSphere({100, 500, 0}, {100, 510, 0}, false); };
    for (int warmUp = 0; warmUp < 1500; ++warmUp) {
        drag();
        scene.table.RunFrame();
    }

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = bench::Allocations();
        benchmark::DoNotOptimize(drag());
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(AimUpdate)->Unit(benchmark::kMicrosecond);

/// Each iteration is a table after another break, still open, so that fourteen balls are candidates.
/// The direct shots are thrown away to force the bank search, and the placement search runs as well.
void ShotSearch(benchmark::State& state) {
    constexpr int kRepeats = 5;
    TableWorld scene;
    rig::TableRig& table = scene.table;
    double longest = 0;
    for ([[maybe_unused]] auto _ : state) {
        table.Start(rig::TableRig::Level(kRack), GameMode::PlayWithPlayer, AIType::High);
        table.Play({Random::Range(88.0F, 92.0F), 1});
        table.Versus().PVPData().ensureBallGroup = false;
        CuePlayer& player = *table.Versus().PVPData().currentPlayer;
        player.targetsBalls = nullptr;

        // The best of a few runs, or the longest would only show when the thread was interrupted.
        double best = std::numeric_limits<double>::max();
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            const Stopwatch::time_point start = Stopwatch::now();
            benchmark::DoNotOptimize(player.cueAI->FindPlacement());
            player.cueAI->CollectCandidates(true);
            player.cueAI->targetsToHoleList2.clear();
            benchmark::DoNotOptimize(player.cueAI->ProcessRoad());
            best = std::min(best, MicrosecondsSince(start));
        }
        state.SetIterationTime(best * 1e-6);
        longest = std::max(longest, best);
        Random::Seed(static_cast<std::uint64_t>(Time::FrameCount()));
    }
    state.counters["longest us"] = longest;
}
BENCHMARK(ShotSearch)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
