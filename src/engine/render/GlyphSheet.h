#pragma once

#include <optional>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

/// A rasterised character: one byte a pixel, top row first.
struct Coverage {
    const std::uint8_t* bytes = nullptr;
    glm::ivec2 size{0};
    int pitch = 0;
    glm::ivec2 topLeft{0}; ///< From the pen, with y up.
};

/// The texture that holds every rasterised character, packed in shelves.
class GlyphSheet {
public:
    GlyphSheet();

    /// Nothing when the sheet is full.
    std::optional<Glyph> Add(const Coverage& coverage);
    void Clear();

    const TexturePtr& Picture() const { return m_Texture; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    TexturePtr m_Texture;
    std::vector<Shelf> m_Shelves;
};

} // namespace engine
