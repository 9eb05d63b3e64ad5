// The whole game, interface included, at 1920 x 1080. docs/performance.md records the figures.

#include "bench/Allocations.h"
#include "data/DataMgr.h"
#include "driver/Driver.h"
#include "engine/core/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Rendering.h"
#include "engine/render/Surface.h"
#include "framework/scenes/SceneLoader.h"
#include "match/GameHelper.h"
#include "widgets/UIRoot.h"

#include <chrono>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

using namespace Game;
using Stopwatch = std::chrono::steady_clock;

constexpr glm::ivec2 kScreen{1920, 1080};
// Both the number of frames that FrameOfABreak averages over and the number of iterations of each
// DrawnFrame bench.
constexpr int kFramesOfABreak = 240;

// The clock is a steady one, so an adjustment of the system time during the work cannot distort
// the result.
template <class Work>
double SecondsFor(Work work) {
    const Stopwatch::time_point start = Stopwatch::now();
    work();
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

app::Options WithoutGuides() {
    app::Options options;
    options.guides = false;
    return options;
}

// A running game that is steered with the driver's text commands. Each bench builds its own, so no
// bench inherits a scene from another one's session.
struct Session {
    driver::Driver game{WithoutGuides()};

    // Runs the commands between the semicolons in order and throws at the first answer that is not
    // ok. Otherwise a failed step would go unnoticed and the bench would time the wrong scene.
    void Do(std::string_view commands) {
        for (const std::string_view command : Split(commands, ";")) {
            if (const Json answer = game.Execute(command); answer["ok"] != true) {
                throw std::runtime_error(answer.Dump());
            }
        }
    }

    /// All of a frame that does not need the graphics device.
    const DrawList& Frame() {
        // The logic has to run first, so that the list is built from this frame's state and not
        // from the last one's.
        game.RunFrame();
        return Rendering::Get().BuildFrame();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    void Break() { Do("match 2; aim 90; shoot 1"); }
};

/// A session that draws as the window does, but into memory.
struct DrawnSession : Session {
    // The base class is built before this member and destroyed after it, so the game exists for
    // the whole life of the surface.
    Surface surface{kScreen};

    // Preloading here keeps that work out of the timed loops; FirstPicture, which times the
    // construction too, includes it.
    DrawnSession() { surface.Preload(); }
    void DrawnFrame() { surface.DrawAndWait(Frame()); }

    /// The title shows for at least as many frames as this.
    void PassTheTitle() {
        for (int frame = 0; frame < 2 * driver::Driver::kFramesPerSecond; ++frame) {
            DrawnFrame();
        }
    }
};

/// From nothing to the title, with the graphics driver's start. Only the first run in a process is cold.
void FirstPicture(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        // Declared outside the timed lambda, so that building the session is measured and tearing
        // it down is not.
        std::optional<DrawnSession> session;
        state.SetIterationTime(SecondsFor([&] { session.emplace().DrawnFrame(); }));
    }
}
BENCHMARK(FirstPicture)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void FrameOfABreak(benchmark::State& state) {
    Session session;
    session.Do("until LobbyWindow");
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Starts a fresh match for each iteration, outside the timed part, so that all iterations
        // cover the same stretch of frames after the shot.
        session.Break();
        const double seconds = SecondsFor([&] {
            for (int frame = 0; frame < kFramesOfABreak; ++frame) {
                drawCalls = std::max(drawCalls, session.Frame().Calls().size());
            }
        });
        // One iteration is a whole break but reports its mean frame: 0.48 seconds for 240 frames
        // would show as 2000 microseconds.
        state.SetIterationTime(seconds / kFramesOfABreak);
    }
    state.counters["most draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FrameOfABreak)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

/// Reports the allocations and the widgets rebuilt in each frame, once `frame` has settled in.
template <class Frame>
void MeasureSteadyFrames(benchmark::State& state, Frame frame) {
    constexpr int kSettlingFrames = 240;
    for (int count = 0; count < kSettlingFrames; ++count) {
        frame();
    }
    std::size_t allocations = 0;
    std::size_t drawCalls = 0;
    // Read after the settling frames, so that widgets built while the scene was still filling up
    // are left out of the difference.
    const std::int64_t builds = UIRoot::Current()->GeometryBuilds();
    for ([[maybe_unused]] auto _ : state) {
        // The count belongs to this thread, so what a frame allocates on other threads does not
        // show here.
        const std::size_t before = bench::Allocations();
        drawCalls = frame().Calls().size();
        allocations += bench::Allocations() - before;
    }
    // kAvgIterations divides by the number of iterations: 600 allocations over 1200 frames are
    // reported as 0.5.
    const auto perFrame = [](auto count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocations"] = perFrame(allocations);
    state.counters["widgets rebuilt"] = perFrame(UIRoot::Current()->GeometryBuilds() - builds);
    state.counters["draw calls"] = static_cast<double>(drawCalls);
}

void FrameWhileAiming(benchmark::State& state, const char* entry) {
    Session session;
    session.Do("until LobbyWindow");
    session.Do(entry);
    // The finger circles the centre of the screen at a radius of 300 pixels. Each frame adds 1/30
    // radian, which is about 10 pixels along the circle, and a full turn takes about 188 frames,
    // so the aim changes in every measured frame.
    const auto finger = [] {
        const auto angle = static_cast<float>(Time::FrameCount()) / 30;
        return Vec2(kScreen) / 2.0F + Vec2(std::cos(angle), std::sin(angle)) * 300.0F;
    };
    session.game.Down(finger());
    // The return type is spelled out because a deduced one would be a value, and copying the list
    // would be measured along with the frame.
    MeasureSteadyFrames(state, [&]() -> const DrawList& {
        Input::Move(finger());
        return session.Frame();
    });
}
BENCHMARK_CAPTURE(FrameWhileAiming, arcade, "level 10005")->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWhileAiming, versus, "match 2")->Iterations(1200)->Unit(benchmark::kMicrosecond);

// Nothing is touched once the window is open, so the counters show what a frame costs when no
// input changes the interface.
void FrameOfAStillWindow(benchmark::State& state) {
    Session session;
    session.Do("until LobbyWindow; wait 1; tap btn_setting; until SettingWindow");
    MeasureSteadyFrames(state, [&]() -> const DrawList& { return session.Frame(); });
}
BENCHMARK(FrameOfAStillWindow)->Iterations(1200)->Unit(benchmark::kMicrosecond);

/// Logic, list and pixels. Without a display or a graphics card this is the software renderer.
void DrawnFrame(benchmark::State& state, const char* commands) {
    DrawnSession session;
    session.PassTheTitle();
    session.Do(commands);
    // Draws once before the timing, so that the first picture after the commands does not fall
    // into the first iteration.
    session.DrawnFrame();
    for ([[maybe_unused]] auto _ : state) {
        session.DrawnFrame();
    }
}
// The commands run once, before the loop, so these iterations are the 240 consecutive frames after
// the shot; a different count would measure a different part of the break. The CPU time covers all
// threads of the process, while the reported speed follows the wall clock.
BENCHMARK_CAPTURE(DrawnFrame, match, "match 2; aim 90; shoot 1")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(kFramesOfABreak)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, lobby, "wait 1")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(kFramesOfABreak)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, popup, "wait 1; tap btn_setting; wait 1")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(kFramesOfABreak)
    ->Unit(benchmark::kMillisecond);

/// From the request until the new scene has been drawn with its windows; into a match and out by turns.
void SceneChange(benchmark::State& state) {
    DrawnSession session;
    session.PassTheTitle();
    double longest = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = SecondsFor([&] {
            // Whatever scene is active decides the direction, so each change undoes the one before
            // it.
            if (Scenes::ActiveName() == SceneLoader::GetSceneName(SceneType::Lobby)) {
                GameHelper::StartGameWithGameMode(GameMode::PlayWithPlayer);
            } else {
                SceneLoader::LoadScene(SceneType::Lobby);
            }
            // This frame is run but not drawn; DrawnFrame then runs a second one and draws it, and
            // both are part of the measured time.
            session.game.RunFrame();
            session.DrawnFrame();
        });
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        // Untimed frames between the changes, so that work left over from one is not charged to
        // the next.
        session.Frames(driver::Driver::kFramesPerSecond);
    }
    state.counters["longest ms"] = longest * 1000;
}
BENCHMARK(SceneChange)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// What a save costs the frame that asks for it; the file is written by another thread.
/// The heap in use and the resident size, in megabytes, after 20 scene changes and after 200. They must
/// not grow.
void MemoryOverSceneChanges(benchmark::State& state) {
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    const auto resident = [] {
        long pages = 0;
        // The first field of statm is the total size and the second the resident one, both in
        // pages. Reading twice into the same variable keeps the second: 25600 pages of 4096 bytes
        // give 100.
        std::ifstream("/proc/self/statm") >> pages >> pages;
        return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    DrawnSession session;
    session.PassTheTitle();
    const auto changeScenes = [&](int count) {
        for (int change = 0; change < count; ++change) {
            if (Scenes::ActiveName() == SceneLoader::GetSceneName(SceneType::Lobby)) {
                GameHelper::StartGameWithGameMode(GameMode::PlayWithPlayer);
            } else {
                SceneLoader::LoadScene(SceneType::Lobby);
            }
            session.Frames(driver::Driver::kFramesPerSecond / 2);
            session.DrawnFrame();
        }
    };
    for ([[maybe_unused]] auto _ : state) {
        changeScenes(20);
        state.counters["heap after 20"] = heap();
        state.counters["resident after 20"] = resident();
        // Together with the 20 above this makes 200. The first reading comes after 20 changes and
        // not at the start, so that what is loaded once does not look like growth.
        changeScenes(180);
        state.counters["heap after 200"] = heap();
        state.counters["resident after 200"] = resident();
    }
}
BENCHMARK(MemoryOverSceneChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

// The value goes up by one in each iteration, so every call asks for a change; only that call is
// timed.
void Save(benchmark::State& state) {
    Session session;
    session.Do("until LobbyWindow");
    for ([[maybe_unused]] auto _ : state) {
        state.SetIterationTime(SecondsFor([] { Player().SetPlayerHealth(Player().PlayerHealth() + 1); }));
    }
}
BENCHMARK(Save)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void DriverPlayingBreaks(benchmark::State& state) {
    Session session;
    session.Do("until LobbyWindow");
    const double start = Time::RealNow();
    for ([[maybe_unused]] auto _ : state) {
        session.Break();
        session.Do("rest");
    }
    // kIsRate divides by the time the bench took: 300 seconds of play in 10 seconds of running
    // show as 30.
    state.counters["game seconds"] = benchmark::Counter(Time::RealNow() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(DriverPlayingBreaks)->UseRealTime()->Iterations(50)->Unit(benchmark::kMillisecond);

/// The game must run as fast on a slow screen as on a quick one: a break ends alike at every frame rate.
void GameSpeed(benchmark::State& state) {
    // The argument is the frame rate, so 30 gives steps of about 33.3 milliseconds and 144 gives
    // about 6.9.
    const double frameSeconds = 1.0 / static_cast<double>(state.range(0));
    Json table;
    double seconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        Session session;
        session.Do("until LobbyWindow; match 2; aim 90; shoot 1");
        const double start = Time::RealNow();
        do {
            session.game.Application().RunFrame(frameSeconds);
            table = session.game.Execute("state")["table"];
        } while (table["resting"] != true && Time::RealNow() - start < 60);
        seconds = Time::RealNow() - start;
    }
    // Condenses the final positions into one number to compare between the frame rates. Balls at
    // (1, -2) and (0.5, 0.5) give 3 + 1 = 4.
    double spread = 0;
    for (const Json& ball : table["balls"].Items()) {
        spread += std::abs(*ball["x"].Get<double>()) + std::abs(*ball["z"].Get<double>());
    }
    state.counters["seconds to rest"] = seconds;
    state.counters["balls left"] = static_cast<double>(table["balls"].Items().size());
    state.counters["sum of |x|+|z|"] = spread;
}
BENCHMARK(GameSpeed)->Arg(30)->Arg(60)->Arg(144)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
