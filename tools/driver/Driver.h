#pragma once

#include "app/Application.h"
#include "app/Options.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace driver {

/// The real game without a window, on a virtual clock, as fast as it will go. docs/testing.md lists the
/// commands. The methods throw where a command would answer with an error.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts where the game starts. Destroying the driver quits the game.
    explicit Driver(const app::Options& options, engine::LogType echoFrom = engine::LogType::Warning);

    /// Carries out one command line and gives its answer: {"ok":true,...} or {"ok":false,"error":...}.
    engine::Json Execute(std::string_view line);

    void RunFrame();
    void Wait(double seconds);

    /// Runs no frame if `done` holds already. After `seconds` it gives up, saying what was `awaited`.
    void RunUntil(const std::function<bool()>& done, double seconds, std::string_view awaited);

    /// One finger, a frame each. Points are pixels from the bottom left.
    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Up();
    void Back();

    app::Application& Application() { return m_Application; }

private:
    engine::WorldOptions WorldFor(const app::Options& options, engine::LogType echoFrom);

    std::optional<TemporaryFolder> m_TemporaryData;
    app::Application m_Application;
};

} // namespace driver
