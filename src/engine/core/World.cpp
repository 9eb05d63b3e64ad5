/*
 * Carries one run of the application from start to shutdown and fixes the order of work within a
 * frame. Its state lies in `PerRun` storage, which is why the static functions can reach it
 * without a `World` at hand. Requests to quit and failures only set values there; whoever calls
 * `RunFrame` has to ask `QuitRequested` and stop.
 */
#include "engine/core/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/PerRun.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/core/Tween.h"

namespace engine {
namespace {

struct AppState {
    WorldOptions options;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    std::optional<std::string> failure;
    Event<> resized;
};

// A failure caught in one phase does not keep the rest of the frame from running.
void Raise(Event<>& phase) {
    Guarded([&] { phase(); });
}

} // namespace

FramePhases& Phases() {
    return PerRun<FramePhases>();
}

World::World(WorldOptions options) {
    detail::EndRun();
    Log::Reset(options.echoFrom);
    if (options.assetFolder.empty()) {
        options.assetFolder = ShippedAssets();
    }
    // One that cannot be had now is looked for by its path at each use, and each use says what stops it.
    if (!options.dataFolder.empty() && !options.heldDataFolder) {
        options.heldDataFolder = Files::HoldFolder(options.dataFolder);
    }
    // Must come before the seed, which is read back through `Options()` because the local copy has
    // been moved from.
    PerRun<AppState>().options = std::move(options);
    Random::Seed(Options().seed);
    Preferences::Load();
}

World::~World() {
    Quit();
    detail::EndRun();
}

void World::Quit() {
    // Set before anything is told, so `IsQuitting` already holds in `OnAppQuit`, and the
    // destructor's call after an explicit `Quit` returns here.
    if (std::exchange(PerRun<AppState>().quitting, true)) {
        return;
    }
    Stage& stage = PerRun<Stage>();
    // Components are told before their objects go. Saving follows the destruction, so preferences
    // changed during it are included, and routines and tweens are dropped before the destroyed
    // objects they may refer to are freed.
    stage.TellAll([](EngineComponent& component) { component.OnAppQuit(); });
    stage.DestroyRoots(Stage::Survivors::None);
    Guarded(Preferences::Save);
    detail::DropAllRoutines();
    detail::DropAllTweens();
    stage.FreeDestroyed();
    Files::FinishWrites();
}

void World::RunFrame(double realSeconds) {
    Stage& stage = PerRun<Stage>();
    FramePhases& phases = Phases();
    PerRun<Clock>().BeginFrame(realSeconds);

    Input::BeginFrame();
    Raise(phases.input);
    stage.RunFirstFrames();
    RunPhysicsSteps();
    stage.Run(Stage::Call::Frame);
    detail::ResumeRoutines(Wait::Phase::Frame);
    // Comes after the frame calls and routines, so a tween made there moves in this same frame,
    // and before the late calls, which see where it has moved things.
    detail::AdvanceTweens();
    stage.Run(Stage::Call::LateFrame);
    Raise(phases.layout);
    Raise(phases.draw);
    detail::ResumeRoutines(Wait::Phase::EndOfFrame);

    // Destruction and scene loads wait until the drawing is over; memory is freed after both.
    stage.DestroyDue();
    Guarded(detail::CarryOutSceneLoad);
    detail::DropEndedRoutines();
    stage.FreeDestroyed();
    Raise(phases.end);
}

void World::Sleep(double realSeconds) {
    PerRun<Clock>().realNow += realSeconds;
}

void World::RunPhysicsSteps() {
    Stage& stage = PerRun<Stage>();
    Clock& clock = PerRun<Clock>();
    while (clock.TakeStep()) {
        // Holds just for the step's own calls, in which `Time::Delta` gives the step.
        clock.inStep = true;
        stage.Run(Stage::Call::PhysicsStep);
        Raise(Phases().physics);
        detail::ResumeRoutines(Wait::Phase::PhysicsStep);
        clock.inStep = false;
        // What this step created takes part in the next, however the steps fall into frames.
        stage.RunFirstFrames();
    }
}

const WorldOptions& World::Options() {
    return PerRun<AppState>().options;
}

std::filesystem::path World::ShippedAssets() {
    // Goes by the running program, not the working directory: from `/opt/game/bin/run` two parents
    // up is `/opt/game`, to which the shared folder is added.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "cue-and-rail";
}

std::string World::Setting(std::string_view key, std::string_view fallback) {
    const auto found = Options().settings.find(key);
    return found != Options().settings.end() ? found->second : std::string(fallback);
}

void World::SetAppPaused(bool paused) {
    if (std::exchange(PerRun<AppState>().paused, paused) != paused) {
        PerRun<Stage>().TellAll([paused](EngineComponent& component) { component.OnAppPause(paused); });
        if (paused) {
            // Saved after the components were told, so what they set in `OnAppPause` is included.
            Preferences::Save();
        }
    }
}

void World::SetAppFocused(bool focused) {
    if (std::exchange(PerRun<AppState>().focused, focused) != focused) {
        PerRun<Stage>().TellAll([focused](EngineComponent& component) { component.OnAppFocus(focused); });
    }
}

bool World::IsAppPaused() {
    return PerRun<AppState>().paused;
}

void World::RequestQuit() {
    PerRun<AppState>().quitRequested = true;
}

bool World::QuitRequested() {
    return PerRun<AppState>().quitRequested;
}

bool World::IsQuitting() {
    return PerRun<AppState>().quitting;
}

void World::Fail(std::string reason) {
    Log::Error("{}", reason);
    // The first reason is kept; later ones are only logged.
    if (!Failure()) {
        PerRun<AppState>().failure = std::move(reason);
    }
    RequestQuit();
}

const std::optional<std::string>& World::Failure() {
    return PerRun<AppState>().failure;
}

glm::ivec2 Screen::Size() {
    return World::Options().screenSize;
}

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

void Screen::Resize(glm::ivec2 size) {
    // An empty size, as of a minimised window, leaves the last one standing. The new size is
    // stored first, so handlers of `Resized` read it.
    if (size != Size() && size.x > 0 && size.y > 0) {
        PerRun<AppState>().options.screenSize = size;
        Raise(Resized());
    }
}

Event<>& Screen::Resized() {
    return PerRun<AppState>().resized;
}

} // namespace engine
