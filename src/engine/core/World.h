#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

namespace Files {
class Descriptor;
}

struct WorldOptions {
    std::filesystem::path assetFolder; ///< Empty for `World::ShippedAssets()`.
    std::filesystem::path dataFolder;  ///< Where everything that outlasts the run is kept.
    /// The data folder, opened once for the whole run: every file below it is reached from this, whatever
    /// becomes of its path meanwhile. Without it the world opens the folder by its path as it begins.
    std::shared_ptr<const Files::Descriptor> heldDataFolder;
    std::map<std::string, std::string, std::less<>> settings;
    glm::ivec2 screenSize{1920, 1080};
    std::uint64_t seed = 0;
    LogType echoFrom = LogType::Warning; ///< The least kind of log entry that is printed.

    /// Nobody is watching: no device is opened and no other program started, and results from other
    /// threads are waited for, so that the run repeats exactly.
    bool headless = true;

    /// The calendar's time at the start, from where it follows the frames. Without it, the device's clock.
    std::optional<double> virtualCalendar;
};

/// Where the engine's other parts join the frame, in the order they are raised.
struct FramePhases {
    Event<> input;   ///< The frame's touches and keys are known; no component has seen them yet.
    Event<> physics; ///< In each physics step, after the components' `OnPhysicsStep`.
    Event<> layout;  ///< After the components' `OnLateFrame`.
    Event<> draw;    ///< After the layout. A headless run draws only for a screenshot.
    Event<> end;     ///< After destruction and a scene load.
};

FramePhases& Phases();

/// One run of the application. It owns the scene objects and all `PerRun` state; there is one at a time.
class World {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Quits, unless `Quit` has already, and ends the run's state.
    ~World();

    /// Quits as the device would: `OnAppQuit`, then every object is destroyed, and returns once the last
    /// files are written. What the run kept per run can still be read until the world is destroyed; no frame
    /// runs after it. Quitting again does nothing.
    void Quit();

    /// Runs one frame that covers `realSeconds`.
    void RunFrame(double realSeconds);

    /// Lets real time pass without a frame, as it does for an application in the background.
    void Sleep(double realSeconds);

    static const WorldOptions& Options();

    /// The folder of baked assets that belongs to the running program.
    static std::filesystem::path ShippedAssets();

    /// A setting from the command line or the settings file.
    static std::string Setting(std::string_view key, std::string_view fallback = {});

    /// Tell every created component, when the state changes.
    static void SetAppPaused(bool paused);
    static void SetAppFocused(bool focused);
    static bool IsAppPaused();

    /// Asks whoever runs the frames to stop after this one.
    static void RequestQuit();
    static bool QuitRequested();

    /// True once the world is being taken down.
    static bool IsQuitting();

    /// Logs `reason` and asks to quit with it: for a fault that the game cannot go on from.
    static void Fail(std::string reason);
    static const std::optional<std::string>& Failure();

private:
    void RunPhysicsSteps();
};

/// The drawable area, in pixels.
namespace Screen {

glm::ivec2 Size();
int Width();
int Height();
void Resize(glm::ivec2 size);
Event<>& Resized();

} // namespace Screen
} // namespace engine
