#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Typeface {
    Heavy, ///< Titles, buttons and numbers.
    Plain, ///< Running text.
};

/// The shapes of a character as they are wanted on the screen.
struct GlyphStyle {
    Typeface face = Typeface::Heavy;
    float pixelSize = 0;
    float outline = 0; ///< Pixels by which the shape is grown all round.
};

/// A character's picture in the glyph texture.
struct Glyph {
    Rect rect; ///< In pixels from the pen, which stands on the baseline. Empty for a space.
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
};

/// The game's fonts. Characters that a typeface lacks come from a fallback font; one that no font has
/// is drawn as an empty box. Measuring does not depend on the screen, so text wraps alike at any size.
class Fonts {
public:
    /// As fractions of the font size. The baseline is such that capitals are centred in their line.
    static constexpr float kLineHeight = 1.2F;
    static constexpr float kAscent = 0.96F;

    static Fonts& Get();

    Fonts();
    ~Fonts();

    /// False if the character would be drawn as an empty box.
    bool Has(Typeface face, char32_t character);

    /// How far the pen moves, as a fraction of the font size.
    float Advance(Typeface face, char32_t character);

    /// What is added to the pen between two characters, as a fraction of the font size.
    float Kerning(Typeface face, char32_t previous, char32_t character);

    /// Draws the character into the glyph texture unless it is there already.
    Glyph Rasterise(const GlyphStyle& style, char32_t character);

    const TexturePtr& GlyphTexture();

    /// Grows whenever the full texture is emptied; glyphs of an earlier generation are void.
    int Generation() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace engine
