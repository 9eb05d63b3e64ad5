#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1).
/// A file is decoded only when it is first drawn, so a run that never draws pays nothing for it.
class Texture {
public:
    /// The baked picture at a resource path such as "Textures/table". Throws when there is none.
    static TexturePtr Load(std::string_view path);

    /// Every baked picture, atlases included.
    static std::vector<TexturePtr> LoadAll();

    Texture(std::filesystem::path file, glm::ivec2 size);

    /// A texture that is painted at run time; its colours are already multiplied by their alpha.
    explicit Texture(Image pixels);

    glm::ivec2 Size() const { return m_Size; }

    /// The share of its width and height that shows when it is scaled, in its own shape, to cover `area`.
    Vec2 ShareCovering(Vec2 area) const;

    /// The pixels of a painted texture, for changing `rows` rows from row `top` on.
    Image& Paint(int top, int rows);

private:
    friend class GlTextures;

    std::filesystem::path m_File;
    glm::ivec2 m_Size;
    Image m_Pixels;
    int m_ChangedTop = 0;
    int m_ChangedBottom = 0;
};

/// Reads a template's field: a resource path, or nothing.
void ParseField(std::string_view path, TexturePtr& texture);

} // namespace engine
