/*
 * Lays out text with a pen that moves right by each character's advance and down a line at a time,
 * adding a textured rectangle for each character above the space.
 */
#include "engine/render/PlainText.h"

#include "engine/text/Utf8.h"

namespace engine {

Vec2 AddPlainText(Mesh& mesh, std::string_view text, const GlyphStyle& style, Color color, float wrapWidth) {
    Fonts& fonts = Fonts::Get();
    const float lineHeight = style.pixelSize * Fonts::kLineHeight;
    Vec2 pen(0, -style.pixelSize * Fonts::kAscent);
    Vec2 size(0, lineHeight);
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = utf8::Next(text, at);
        const float advance = code < U' ' ? 0 : fonts.Advance(style.face, code) * style.pixelSize;
        // The test `pen.x > 0` keeps a character wider than `wrapWidth` on the line it starts,
        // with no empty line before it.
        if (code == U'\n' || (pen.x > 0 && pen.x + advance > wrapWidth)) {
            pen = {0, pen.y - lineHeight};
            size.y += lineHeight;
        }
        if (code > U' ') {
            // Only the corner is rounded; the pen keeps its fraction, so rounding errors do not
            // add up along a line.
            const Glyph glyph = fonts.Rasterise(style, code);
            const Vec2 corner = glm::round(pen) + glyph.rect.Min();
            mesh.AddRect(Rect::FromCorners(corner, corner + glyph.rect.Size()), glyph.uvBottomLeft,
                         glyph.uvTopRight, color);
        }
        pen.x += advance;
        size.x = std::max(size.x, pen.x);
    }
    return size;
}

} // namespace engine
