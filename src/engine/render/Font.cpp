/*
 * Measures characters in font units and rasterises them with FreeType into one shared texture.
 * Find resolves a character to a font and glyph index once and remembers it; Has, Advance and
 * Kerning need no more than that, while Rasterise also draws the shape, packs it into the sheet
 * and caches the result. When the sheet is full, it and the glyph cache are emptied together and
 * the generation grows, so whoever keeps glyphs must compare Generation and fetch them again.
 */
#include "engine/render/Font.h"

#include <array>
#include <map>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/render/GlyphSheet.h"

namespace engine {
namespace {

/// The font library counts in 64ths of a pixel.
constexpr float kFixedOne = 64;

/// Sizes are rounded to this many steps a pixel, so that nearly equal sizes share their glyphs.
constexpr float kSizeSteps = 4;
constexpr float kLargestPixelSize = 512;

/// How much the light fallback font is thickened to match each typeface, as a fraction of its size.
constexpr std::array kFallbackEmbolden{0.032F, 0.012F};

// The first two stand in the order of Typeface, whose value is the index here and in
// kFallbackEmbolden.
constexpr std::array kFontFiles{"Fonts/Heavy.ttf", "Fonts/Plain.ttf", "Fonts/Fallback.ttc"};
constexpr std::size_t kFallback = 2;

FT_Pos Fixed(float pixels) {
    return std::lround(pixels * kFixedOne);
}

// A character resolved to the font that draws it. The advance and the emboldening are fractions of
// the font size, so one entry serves all sizes; index 0 is FreeType's glyph for a missing
// character.
struct Character {
    FT_Face font = nullptr;
    FT_UInt index = 0;
    float advance = 0;
    float embolden = 0;
};

} // namespace

struct Fonts::State {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFontFiles.size()> fonts{};
    std::array<std::unordered_map<char32_t, Character>, 2> characters;
    // The two numbers are the size and the outline in quarter pixels. Spaces and failed drawings
    // are kept as empty glyphs, so they are not tried again.
    std::map<std::tuple<Typeface, int, int, char32_t>, Glyph> glyphs;
    std::optional<GlyphSheet> sheet;
    int generation = 0;

    // Opens a font on first use and keeps it, so the fallback is not loaded until a character
    // needs it.
    FT_Face Open(std::size_t which) {
        if (fonts[which] == nullptr) {
            const std::filesystem::path file = Assets::Locate(kFontFiles[which]);
            if (FT_New_Face(library, file.c_str(), 0, &fonts[which]) != 0) {
                throw std::runtime_error(file.string() + ": not a readable font");
            }
        }
        return fonts[which];
    }

    Character Describe(std::size_t face, char32_t code) {
        Character character{Open(face), FT_Get_Char_Index(Open(face), code)};
        // If the fallback lacks the character too, the index is 0 again, which draws the empty box
        // and makes Has return false.
        if (character.index == 0) {
            character = {Open(kFallback), FT_Get_Char_Index(Open(kFallback), code), 0,
                         kFallbackEmbolden[face]};
        }
        // Unscaled advances come in font units: 1229 in a font of 2048 units per em gives about
        // 0.6. The thickening is added so that emboldened letters do not crowd each other.
        FT_Fixed advance = 0;
        FT_Get_Advance(character.font, character.index, FT_LOAD_NO_SCALE, &advance);
        character.advance = static_cast<float>(advance) / character.font->units_per_EM + character.embolden;
        return character;
    }

    // References into an unordered_map survive later insertions. Kerning relies on this, as it
    // holds the left character while looking up the right one.
    const Character& Find(Typeface typeface, char32_t code) {
        const auto face = static_cast<std::size_t>(typeface);
        const auto known = characters[face].find(code);
        return known != characters[face].end()
                   ? known->second
                   : characters[face].emplace(code, Describe(face, code)).first->second;
    }

    GlyphSheet& Sheet() { return sheet ? *sheet : sheet.emplace(); }

    /// Null when the font cannot draw the character.
    FT_Glyph Draw(const Character& character, float pixelSize, float outline) const {
        FT_Glyph shape = nullptr;
        if (FT_Set_Char_Size(character.font, 0, Fixed(pixelSize), 0, 0) != 0 ||
            FT_Load_Glyph(character.font, character.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
            return nullptr;
        }
        // This alters the outline in the face's own glyph slot, so it must come before
        // FT_Get_Glyph copies the shape out.
        FT_Outline_Embolden(&character.font->glyph->outline, Fixed(character.embolden * pixelSize));
        if (FT_Get_Glyph(character.font->glyph, &shape) != 0) {
            return nullptr;
        }
        if (outline > 0) {
            FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The outer border replaces the shape, which thereby grows by the outline's radius.
            FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
        }
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) {
            // A failed conversion leaves the outline glyph alive even with destroy set, so it is
            // released here.
            FT_Done_Glyph(shape);
            return nullptr;
        }
        return shape;
    }

    Glyph Store(const FT_BitmapGlyphRec& drawn) {
        const glm::ivec2 size(drawn.bitmap.width, drawn.bitmap.rows);
        if (size.x == 0 || size.y == 0) {
            return {};
        }
        const Coverage coverage{drawn.bitmap.buffer, size, drawn.bitmap.pitch, {drawn.left, drawn.top}};
        std::optional<Glyph> glyph = Sheet().Add(coverage);
        if (!glyph) {
            // The cached glyphs point at places that are about to be reused, so they go with the
            // sheet. The second attempt can fail only for a glyph too big for an empty sheet,
            // which then stays empty.
            glyphs.clear();
            Sheet().Clear();
            ++generation;
            glyph = Sheet().Add(coverage);
        }
        return glyph.value_or(Glyph{});
    }
};

Fonts& Fonts::Get() {
    return PerRun<Fonts>();
}

Fonts::Fonts() : m_State(std::make_unique<State>()) {
    if (FT_Init_FreeType(&m_State->library) != 0 ||
        FT_Stroker_New(m_State->library, &m_State->stroker) != 0) {
        throw std::runtime_error("The font library cannot be started");
    }
}

// The stroker uses the library's memory and must go first. Closing the library also closes the
// faces that Open made.
Fonts::~Fonts() {
    FT_Stroker_Done(m_State->stroker);
    FT_Done_FreeType(m_State->library);
}

bool Fonts::Has(Typeface face, char32_t character) {
    return m_State->Find(face, character).index != 0;
}

float Fonts::Advance(Typeface face, char32_t character) {
    return m_State->Find(face, character).advance;
}

float Fonts::Kerning(Typeface face, char32_t previous, char32_t character) {
    if (previous == 0) {
        return 0;
    }
    const Character& left = m_State->Find(face, previous);
    const Character& right = m_State->Find(face, character);
    FT_Vector kerning{};
    // Glyph indices mean something only within their own font, so a pair split between a typeface
    // and the fallback gets no kerning.
    if (left.font == right.font) {
        FT_Get_Kerning(left.font, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    }
    return static_cast<float>(kerning.x) / left.font->units_per_EM;
}

Glyph Fonts::Rasterise(const GlyphStyle& style, char32_t character) {
    // Rounds to quarter pixels: 17.1 gives 68, drawn at 17 pixels, and 17.2 gives 69, drawn at
    // 17.25. Sizes above the largest share its glyph.
    const int size = RoundToInt(std::min(style.pixelSize, kLargestPixelSize) * kSizeSteps);
    const int outline = RoundToInt(style.outline * kSizeSteps);
    // Less than one pixel after rounding: 0.8 gives 3 and is dropped, while 0.9 gives 4 and is
    // drawn.
    if (size < kSizeSteps) {
        return {};
    }
    const std::tuple key(style.face, size, outline, character);
    if (const auto known = m_State->glyphs.find(key); known != m_State->glyphs.end()) {
        return known->second;
    }
    Glyph glyph;
    if (FT_Glyph drawn =
            m_State->Draw(m_State->Find(style.face, character), static_cast<float>(size) / kSizeSteps,
                          static_cast<float>(outline) / kSizeSteps)) {
        glyph = m_State->Store(*reinterpret_cast<FT_BitmapGlyph>(drawn));
        FT_Done_Glyph(drawn);
    }
    // The entry is made only now because Store may have cleared the map.
    return m_State->glyphs[key] = glyph;
}

const TexturePtr& Fonts::GlyphTexture() {
    return m_State->Sheet().Picture();
}

int Fonts::Generation() const {
    return m_State->generation;
}

} // namespace engine
