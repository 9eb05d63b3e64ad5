#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

namespace engine {

/// Draws lists with the current graphics context. What it makes there ends with the context.
class GlDevice {
public:
    GlDevice();

    void Draw(const DrawList& list, glm::ivec2 size);

    /// Draws into memory instead of the window; `size` need not be the window's.
    Image Capture(const DrawList& list, glm::ivec2 size);

    /// The shaders must last until the frames that follow have compiled them, one a frame.
    void Preload(const std::vector<TexturePtr>& textures, std::vector<const Shader*> shaders);

private:
    GlProgram& Program(const Shader& shader, bool clipped);
    void ContinuePreloading();
    void Submit(const DrawCall& call);
    void SetValues(GlProgram& program, const Material& material);

    GlTextures m_Textures;
    std::map<std::pair<const Shader*, bool>, GlProgram> m_Programs;
    std::vector<const Shader*> m_WaitingShaders;
    bool m_HasDrawn = false;
};

} // namespace engine
