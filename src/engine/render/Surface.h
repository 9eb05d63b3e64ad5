#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Rect;
struct SDL_Window;

namespace engine {

class GlDevice;

struct WindowOptions {
    std::string title;
    /// Nothing for the largest 16:9 window, up to 1280x720, that lies whole on its screen, frame included.
    std::optional<glm::ivec2> size;
    bool fullscreen = false;
};

/// Somewhere to draw: a window, or memory. Only one may exist at a time.
class Surface {
public:
    /// Opens a resizable window. Throws, with a message for the player, when there is no display.
    explicit Surface(const WindowOptions& options);

    /// Needs no display and shows nothing. `Capture` is not bound to its size.
    explicit Surface(glm::ivec2 hiddenSize);

    /// Shows an error in the system's own message box, with one OK button, and returns once it is closed.
    /// Long lines are broken to fit a small screen. Shows nothing and returns false when there is no
    /// display. No surface may be open meanwhile.
    static bool ShowError(const std::string& title, const std::string& message);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// In pixels; the player may change it at any time.
    glm::ivec2 Size() const;

    /// Pixels for each unit of the window system's pointer positions.
    float PixelDensity() const;

    SDL_Window* Window() const { return m_Window; }

    /// Makes every picture and shader ready, one after another as frames are drawn, so that no frame has to
    /// wait for one later. The pictures are decoded in the background.
    void Preload();

    /// Draws the list and shows it. It may or may not wait for the display, so limit frames elsewhere.
    void Present(const DrawList& list);

    /// Draws the list and waits until the device has finished, without showing it; for measuring.
    void DrawAndWait(const DrawList& list);

    /// Draws the list into a picture of any size.
    Image Capture(const DrawList& list, glm::ivec2 size);

private:
    /// `place` is in the window system's units; its position may be one of the library's special values.
    void Open(const std::string& title, const SDL_Rect& place, std::uint32_t flags);
    void FitTheScreen();
    void Close();
    [[noreturn]] void Fail(std::string_view what);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::unique_ptr<GlDevice> m_Device;
};

} // namespace engine
