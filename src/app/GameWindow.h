#pragma once

#include "app/Application.h"
#include "app/Options.h"
#include "engine/render/Surface.h"

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace app {

/// The game in a window on the desktop: the mouse is a finger whose wheel scrolls, Escape the back key and
/// minimising a pause.
class GameWindow : public engine::Object {
public:
    /// Throws, with a message for the player, if the game cannot start.
    explicit GameWindow(const Options& options);

    /// Returns when the player quits, once the game has quit and written its last files, with what the player
    /// must still be told: that the save at quit failed. Throws if the game had to give up.
    std::optional<std::string> Run();

private:
    using Clock = std::chrono::steady_clock;

    GameWindow(DataFolder dataFolder, const Options& options);

    void TakeEvents();
    void Take(const SDL_Event& event);
    void TakeWindowEvent(const SDL_WindowEvent& event);
    engine::Vec2 ScreenPoint(int x, int y) const;
    void SetMinimised(bool minimised);
    void Advance();
    void WaitForNextFrame();

    engine::Surface m_Surface;
    Application m_Application;
    Clock::time_point m_LastFrame = Clock::now();
    Clock::time_point m_NextFrame = Clock::now();
    bool m_SceneJustLoaded = false;
};

} // namespace app
