#include "engine/render/Surface.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/gl/GlDevice.h"
#include "engine/text/Utf8.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// The desktop's message bus library, which the window system loads, keeps buffers that it frees only when
/// the process ends; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
#endif

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 320};
constexpr glm::ivec2 kUsualWindow{1280, 720};
constexpr const char* kOffscreenDriver = "offscreen";

/// The system's message box is as wide as its longest line and does not wrap by itself. In its font of
/// 7 pixels a character, lines this long make a box 450 pixels wide.
constexpr std::size_t kMessageLineLength = 60;

/// With `takeSignals` SIGINT and SIGTERM arrive as a quit event; otherwise they keep their usual effect.
bool StartVideo(bool takeSignals) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, takeSignals ? "0" : "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Without a display the library falls back on a driver that shows nothing, and does not say so.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != kOffscreenDriver && driver != "dummy";
}

/// A window's title bar and borders, in the units of the window system's positions.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const Frame&) const = default;
};

/// What a window manager's frame may take where it does not say: more than most take, because a window a
/// little small costs less than a title bar or a bottom off the screen.
constexpr Frame kLikelyFrame{.top = 48, .left = 8, .bottom = 8, .right = 8};

/// The frame that the window manager says it put around the window; nothing until it has, or if it never
/// says.
std::optional<Frame> ToldFrame(SDL_Window* window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame == Frame{}) {
        return std::nullopt;
    }
    return frame;
}

/// Gives the window the largest size of the usual shape, and no larger than the usual size, at which it fits
/// with `frame` around it in the usable area of its display, and centres it there.
void PlaceWhole(SDL_Window* window, const Frame& frame) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &area) != 0) {
        return;
    }
    const glm::ivec2 room(area.w - frame.left - frame.right, area.h - frame.top - frame.bottom);
    const int width = std::min({kUsualWindow.x, room.x, room.y * kUsualWindow.x / kUsualWindow.y});
    const glm::ivec2 size(width, width * kUsualWindow.y / kUsualWindow.x);
    SDL_SetWindowSize(window, size.x, size.y);
    // A window's position is that of its picture, inside the frame.
    SDL_SetWindowPosition(window, area.x + frame.left + (room.x - size.x) / 2,
                          area.y + frame.top + (room.y - size.y) / 2);
}

SDL_Rect Centred(glm::ivec2 size) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
}

/// The first display's whole area. A window manager fills the screen with a window that asks to be full
/// screen, but with none the window keeps the place and size it was made with, while the library takes it to
/// be as large as the screen: so it is made that large, where the screen is.
SDL_Rect WholeDisplay() {
    SDL_Rect area{};
    if (SDL_GetDisplayBounds(0, &area) != 0) {
        return Centred(kUsualWindow);
    }
    return area;
}

} // namespace

Surface::Surface(const WindowOptions& options) {
    constexpr const char* kNoDisplay = "There is no display to open a window on (is DISPLAY set?)";
    if (!StartVideo(true)) {
        throw std::runtime_error(kNoDisplay);
    }
    if (!HasDisplay()) {
        Close();
        throw std::runtime_error(kNoDisplay);
    }
    // A window without a size of its own is shown once it has been fitted to the screen.
    const bool fits = !options.size && !options.fullscreen;
    const SDL_Rect place = options.fullscreen ? WholeDisplay() : Centred(options.size.value_or(kUsualWindow));
    Open(options.title, place,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | (fits ? SDL_WINDOW_HIDDEN : 0));
    SDL_SetWindowMinimumSize(m_Window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    if (fits) {
        FitTheScreen();
    }
}

Surface::Surface(glm::ivec2 hiddenSize) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    const bool started = StartVideo(false);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        throw std::runtime_error(fmt::format("Drawing cannot be started: {}", SDL_GetError()));
    }
    Open("", Centred(hiddenSize), SDL_WINDOW_HIDDEN);
}

bool Surface::ShowError(const std::string& title, const std::string& message) {
    if (!StartVideo(false)) {
        return false;
    }
    const std::string lines = utf8::Wrap(message, kMessageLineLength);
    const bool shown = HasDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                                lines.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

Surface::~Surface() {
#ifdef __SANITIZE_ADDRESS__
    // Once the graphics driver is unloaded, what it still held would be reported as our leaks.
    __lsan_do_leak_check();
#endif
    Close();
}

void Surface::Open(const std::string& title, const SDL_Rect& place, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    m_Window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL);
    if (m_Window == nullptr) {
        Fail("The window cannot be opened");
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (m_Context == nullptr) {
        Fail("OpenGL ES 2 is not available");
    }
    m_Device = std::make_unique<GlDevice>();
}

void Surface::FitTheScreen() {
    PlaceWhole(m_Window, ToldFrame(m_Window).value_or(kLikelyFrame));
    SDL_ShowWindow(m_Window);
    // A window manager frames a window as it is shown, and only then can it say how.
    SDL_PumpEvents();
    if (const std::optional<Frame> told = ToldFrame(m_Window)) {
        PlaceWhole(m_Window, *told);
    }
}

void Surface::Close() {
    if (m_Context != nullptr) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Surface::Fail(std::string_view what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

glm::ivec2 Surface::Size() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

float Surface::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(m_Window, &width, nullptr);
    return static_cast<float>(Size().x) / static_cast<float>(std::max(width, 1));
}

void Surface::Preload() {
    m_Device->Preload(Texture::LoadAll(), Shader::LoadAll());
}

void Surface::Present(const DrawList& list) {
    m_Device->Draw(list, Size());
    SDL_GL_SwapWindow(m_Window);
}

void Surface::DrawAndWait(const DrawList& list) {
    m_Device->Draw(list, Size());
    glFinish();
}

Image Surface::Capture(const DrawList& list, glm::ivec2 size) {
    return m_Device->Capture(list, size);
}

} // namespace engine
