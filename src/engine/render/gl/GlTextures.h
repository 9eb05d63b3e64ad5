#pragma once

#include <vector>

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace engine {

/// The graphics device's copies of the textures that have been drawn.
class GlTextures {
public:
    GlTextures();

    /// Binds the texture to a unit, uploading whatever the device lacks of it. Null binds plain white.
    void Bind(const TexturePtr& texture, int unit);

    /// Frees the copies of textures that no longer exist.
    void ReleaseUnused();

private:
    struct Copy {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
    };

    static GLuint Upload(Texture& texture);
    static void UploadChanges(Texture& texture);

    TexturePtr m_White;
    std::vector<Copy> m_Copies;
};

} // namespace engine
