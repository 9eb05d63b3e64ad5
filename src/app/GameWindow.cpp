#include "app/GameWindow.h"

#include "app/QuitSignals.h"
#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Rendering.h"
#include "framework/AppConst.h"

#include <random>
#include <thread>

#include <SDL.h>

namespace app {
namespace {

using namespace engine;

WindowOptions WindowFor(const Options& options) {
    return {.title = std::string(Game::AppConst::GameName),
            .size = options.size,
            .fullscreen = options.fullscreen};
}

WorldOptions WorldFor(const Options& options, const Surface& surface) {
    return {
        .settings = options.settings,
        .screenSize = surface.Size(),
        .seed = std::random_device()(),
        .headless = false,
    };
}

void SetIcon(SDL_Window* window, Image icon) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.bytes.data(), icon.width, icon.height, Image::kChannels * CHAR_BIT,
        icon.width * Image::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, pixels);
    SDL_FreeSurface(pixels);
}

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return std::nullopt;
    }
}

} // namespace

// The data folder is claimed first, so that a second copy of the game is refused before a window opens.
GameWindow::GameWindow(const Options& options)
    : GameWindow(DataFolder(options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder),
                 options) {}

GameWindow::GameWindow(DataFolder dataFolder, const Options& options)
    : m_Surface(WindowFor(options)), m_Application(std::move(dataFolder), WorldFor(options, m_Surface)) {
    SetIcon(m_Surface.Window(), ReadPng(Assets::Locate("Textures/Icon.png")));
    m_Surface.Preload();
    Scenes::Loaded().Add(this, [this](const std::string& /*name*/) { m_SceneJustLoaded = true; });
}

std::optional<std::string> GameWindow::Run() {
    while (!World::QuitRequested() && !WasAskedToQuit()) {
        TakeEvents();
        Screen::Resize(m_Surface.Size());
        Advance();
        // A scene is bare until its first frame has run; the old picture stays up meanwhile.
        const bool isSceneBare = std::exchange(m_SceneJustLoaded, false);
        if (!m_Application.IsMinimised() && !isSceneBare) {
            m_Surface.Present(Rendering::Get().BuildFrame());
        }
        WaitForNextFrame();
    }
    if (const std::optional<std::string>& failure = World::Failure()) {
        throw std::runtime_error(*failure);
    }
    return m_Application.Quit();
}

void GameWindow::Advance() {
    const Clock::time_point now = Clock::now();
    m_Application.RunFrame(std::chrono::duration<double>(now - std::exchange(m_LastFrame, now)).count());
}

void GameWindow::WaitForNextFrame() {
    constexpr int kMinimisedRate = 10;
    const int rate = m_Application.IsMinimised() ? kMinimisedRate : std::max(1, Time::TargetFrameRate());
    // A frame that came late does not hurry the next ones.
    m_NextFrame = std::max(m_NextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}

void GameWindow::TakeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Take(event);
    }
}

// A touch screen's first finger arrives as the mouse too, so finger events are not listened to.
void GameWindow::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        World::RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        TakeWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Input::Press(ScreenPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        Input::Move(ScreenPoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Input::Release();
        }
        break;
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyFor(event.key.keysym.sym)) {
            if (event.key.repeat == 0 || key == Key::Backspace) {
                Input::PressKey(*key);
            }
        }
        break;
    case SDL_MOUSEWHEEL:
        // Whole notches, in the sense that the desktop has chosen: a touch pad's small strokes add up to one
        // before they count.
        if (event.wheel.x != 0 || event.wheel.y != 0) {
            Input::TurnWheel(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                             Vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
        }
        break;
    case SDL_TEXTINPUT:
        Input::Type(event.text.text);
        break;
    default:
        break;
    }
}

void GameWindow::TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        World::SetAppFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

void GameWindow::SetMinimised(bool minimised) {
    // The game is told how long it was away before it is told that it is back.
    if (m_Application.IsMinimised()) {
        Advance();
    }
    m_Application.SetMinimised(minimised);
}

Vec2 GameWindow::ScreenPoint(int x, int y) const {
    const Vec2 fromTop = (Vec2(x, y) + 0.5F) * m_Surface.PixelDensity();
    return {fromTop.x, static_cast<float>(m_Surface.Size().y) - fromTop.y};
}

} // namespace app
