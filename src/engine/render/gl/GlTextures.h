#pragma once

#include <deque>
#include <future>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace engine {

/// The graphics device's copies of the textures that have been drawn.
class GlTextures {
public:
    GlTextures();

    /// Binds the texture, uploading whatever the device lacks of it. Null binds plain white.
    void Bind(const TexturePtr& texture);

    void Preload(const std::vector<TexturePtr>& textures);

    /// Frees the copies of textures that no longer exist, and takes the preloading one step on.
    void BeginFrame();

private:
    struct Copy {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
    };

    Copy* Find(const TexturePtr& texture);
    void Upload(const TexturePtr& texture);
    static void UploadChanges(Texture& texture);
    void ContinuePreloading();

    TexturePtr m_White;
    std::vector<Copy> m_Copies;
    std::deque<TexturePtr> m_Waiting;
    std::future<Image> m_Decoding; ///< The first of those that are waiting.
};

} // namespace engine
