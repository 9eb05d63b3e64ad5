/*
 * Runs the game one fixed step at a time and turns command lines into JSON answers. Every frame
 * goes through RunFrame, which throws once the world has failed; inside Execute such an exception
 * becomes the answer instead of ending the program. The finger and key methods change the input
 * first and then run one frame, so that the game gets to see each change.
 */
#include "driver/Driver.h"

#include "driver/Commands.h"
#include "engine/core/Input.h"
#include "guides/GuideHelper.h"

#include <ctime>

namespace driver {

using namespace engine;

Driver::Driver(const app::Options& options, LogType echoFrom) : m_Application(WorldFor(options, echoFrom)) {
    Game::GuideHelper::activeGuide() = options.guides;
    if (const std::optional<std::string>& failure = World::Failure()) {
        throw std::runtime_error(*failure);
    }
}

// Runs while m_Application is being initialised, so m_TemporaryData must stay declared before it.
// The same order removes a temporary folder only after the application is gone.
WorldOptions Driver::WorldFor(const app::Options& options, LogType echoFrom) {
    WorldOptions world{
        .dataFolder = options.dataFolder.empty() ? m_TemporaryData.emplace().Path() : options.dataFolder,
        .settings = options.settings,
        .seed = options.seed,
        .echoFrom = echoFrom,
        .virtualCalendar = options.now.value_or(static_cast<double>(std::time(nullptr))),
    };
    world.screenSize = options.size.value_or(world.screenSize);
    return world;
}

Json Driver::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const Command command = FindCommand(arguments.Take<std::string>());
        Json answer = Json::Members{{"ok", true}};
        command(*this, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        return Json::Members{{"ok", false}, {"error", error.what()}};
    }
}

void Driver::RunFrame() {
    m_Application.RunFrame(1.0 / kFramesPerSecond);
    if (const std::optional<std::string>& failure = World::Failure()) {
        throw std::runtime_error(*failure);
    }
}

void Driver::Wait(double seconds) {
    // At least one frame, even for 0 seconds; 0.5 seconds are 30 frames.
    const long frames = std::max(1L, std::lround(seconds * kFramesPerSecond));
    for (long frame = 0; frame < frames; ++frame) {
        RunFrame();
    }
}

void Driver::RunUntil(const std::function<bool()>& done, double seconds, std::string_view awaited) {
    // The condition is tested before each frame and once more after the last: 1 second allows 60
    // frames and 61 tests.
    for (long framesLeft = std::lround(seconds * kFramesPerSecond); !done(); --framesLeft) {
        if (framesLeft <= 0) {
            throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, awaited));
        }
        RunFrame();
    }
}

void Driver::Down(Vec2 point) {
    Input::Press(point);
    RunFrame();
}

void Driver::Move(Vec2 point) {
    Input::Move(point);
    RunFrame();
}

void Driver::Up() {
    Input::Release();
    RunFrame();
}

void Driver::Back() {
    Input::PressKey(Key::Escape);
    RunFrame();
}

} // namespace driver
