#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

class Surface;

/// Turns the active cameras and renderers into a frame's draw list.
class Rendering {
public:
    static Rendering& Get();

    Rendering();
    ~Rendering();

    /// Needs no graphics device, and allocates nothing while the scene stays as large as it has been.
    /// The list is good until the game runs on.
    const DrawList& BuildFrame();

    /// What the screen shows now, drawn without a window or a display.
    Image Capture();
    void SaveScreenshot(const std::filesystem::path& file) { WritePng(file, Capture()); }

    const std::vector<Ref<Camera>>& Cameras() const { return m_Cameras; }

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    void BuildOnce();
    void AddView(const Camera& camera);

    std::vector<Ref<Camera>> m_Cameras;
    std::vector<Ref<Renderer>> m_Renderers;
    std::vector<DrawItem> m_Items;
    DrawList m_List;
    std::unique_ptr<Surface> m_Offscreen;
};

} // namespace engine
