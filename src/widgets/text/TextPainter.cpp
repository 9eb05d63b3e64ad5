/*
 * Turns a laid-out text into textured rectangles in a mesh, one set per layer. PaintText builds a
 * Painter and runs its Paint once for each layer; Paint walks the lines from the top down and
 * hands each character a pen position on its baseline. Glyphs and rules both go through ColorAt,
 * which decides between a layer's flat colour and the gradient. Layers are told apart only by
 * their Pass, and later ones lie on top because they are appended later.
 */
#include "widgets/text/TextPainter.h"

namespace widgets {
namespace {

using namespace engine;

// All as fractions of the font size.
constexpr float kItalicSlant = 0.2F;
constexpr float kExtraBold = 0.012F;
constexpr float kSubscriptRise = -0.15F;
constexpr float kSuperscriptRise = 0.35F;
constexpr float kCapitalHeight = 0.72F;
constexpr float kRuleThickness = 0.07F;
constexpr float kUnderlineRise = -0.16F;
constexpr float kStrikeRise = 0.26F;

/// One layer of the text.
struct Pass {
    Vec2 offset{0};
    float grow = 0;
    std::optional<Color> flatColor; ///< None for the letters themselves.
};

struct Painter {
    const TextLayout& layout;
    const TextPaint& paint;
    const TextFrame& frame;
    Mesh& mesh;
    Fonts& fonts = Fonts::Get();

    // Rounds to whole pixels and goes back to units: at 2 pixels per unit, 1.3 becomes 2.6, then
    // 3, then 1.5.
    Vec2 Snap(Vec2 point) const { return glm::round(point * frame.pixelsPerUnit) / frame.pixelsPerUnit; }

    void Paint(const Pass& pass) const {
        const TextSettings& settings = layout.Settings();
        // The y axis points up, so spare height is taken off the top edge: an area 100 high with a
        // text of 40, aligned at 0.5, starts 30 below it.
        const float top =
            frame.area.Max().y - (frame.area.height - layout.Size().y) * (1 - frame.alignment.y);
        float baseline = top - settings.fontSize * Fonts::kAscent;
        for (const TextLine& line : layout.Lines()) {
            const float left = frame.area.x + (frame.area.width - line.width) * frame.alignment.x;
            for (const PlacedCharacter& character : layout.Characters(line)) {
                // The pass offset is added after snapping, so it must already be a whole number of
                // pixels to keep the glyphs sharp.
                PaintCharacter(character, Snap({left + character.x, baseline}) + pass.offset, pass);
            }
            baseline -= settings.LineHeight();
        }
    }

    /// `rise` is measured from the baseline.
    Color ColorAt(const CharacterStyle& style, float rise, const Pass& pass) const {
        Color color =
            style.color.value_or(paint.color).WithAlpha(style.color.value_or(kWhite).a * style.alpha);
        if (pass.flatColor) {
            // The letter's alpha still counts, so a faded letter fades its shadow too: 0.45 times
            // 0.5 gives 0.225.
            return pass.flatColor->WithAlpha(pass.flatColor->a * color.a);
        }
        // The baseline gets the bottom colour and the capital height the top one; at size 100, a
        // rise of 36 is halfway.
        return color * Lerp(paint.gradientBottom, paint.gradientTop,
                            rise / (kCapitalHeight * layout.Settings().fontSize));
    }

    void PaintCharacter(const PlacedCharacter& character, Vec2 pen, const Pass& pass) const {
        const CharacterStyle& style = character.style;
        const float em = layout.Settings().fontSize;
        if (style.script != 0) {
            // Snapped by itself, so that the pen stays on the pixel grid. The rules below start
            // from the moved pen and follow the script.
            pen += Snap({0, em * (style.script < 0 ? kSubscriptRise : kSuperscriptRise)});
        }
        const bool extraBold = style.bold && layout.Settings().face == Typeface::Heavy;
        const float grow = pass.grow + (extraBold ? em * kExtraBold : 0);
        const float scale = frame.pixelsPerUnit;
        // Rasterised in pixels, hence the scaling here and the division of the glyph's rectangle
        // back into units.
        const Glyph glyph =
            fonts.Rasterise({character.face, character.fontSize * scale, grow * scale}, character.code);
        // A glyph without width adds no rectangle, but its underline and strike are still drawn,
        // so that they run on across it.
        if (glyph.rect.width > 0) {
            const Rect rect =
                Rect::FromCorners(pen + glyph.rect.Min() / scale, pen + glyph.rect.Max() / scale);
            mesh.AddRect(rect, glyph.uvBottomLeft, glyph.uvTopRight, ColorAt(style, rect.y - pen.y, pass),
                         ColorAt(style, rect.Max().y - pen.y, pass));
            if (style.italic) {
                // Must directly follow AddRect, since it moves the last four vertices of the mesh.
                Slant(pen.y);
            }
        }
        if (style.underline) {
            PaintRule(character, pen + Vec2(0, em * kUnderlineRise), pass);
        }
        if (style.strike) {
            PaintRule(character, pen + Vec2(0, em * kStrikeRise), pass);
        }
    }

    void Slant(float baseline) const {
        for (Vertex& corner : std::span(mesh.vertices).last(4)) {
            // A corner 10 above the baseline moves 2 to the right, and one below it moves left.
            corner.position.x += (corner.position.y - baseline) * kItalicSlant;
        }
    }

    /// A rule takes its solid colour from the middle of a full stop, which keeps it in the glyph texture.
    void PaintRule(const PlacedCharacter& character, Vec2 start, const Pass& pass) const {
        constexpr GlyphStyle kLargeDot{Typeface::Heavy, 48};
        const Glyph dot = fonts.Rasterise(kLargeDot, U'.');
        const Vec2 solid = (dot.uvBottomLeft + dot.uvTopRight) / 2.0F;
        // One extra pixel of length makes the rules of neighbouring characters meet without a gap.
        const float overlap = 1 / frame.pixelsPerUnit;
        const Vec2 size(character.advance + layout.Settings().spacing.x + overlap,
                        character.fontSize * kRuleThickness);
        // Both texture corners are the same point, so the whole rule samples one solid spot, and
        // the pass grows it on all four sides.
        mesh.AddRect(Rect::FromCorners(start - pass.grow, start + size + pass.grow), solid, solid,
                     ColorAt(character.style, 0, pass));
    }
};

} // namespace

void PaintText(const TextLayout& layout, const TextPaint& paint, const TextFrame& frame, Mesh& mesh) {
    const Painter painter{layout, paint, frame, mesh};
    if (paint.shadow != Vec2(0)) {
        // The shadow grows by the outline's width as well, to match the outlined letters that cast
        // it.
        painter.Paint({painter.Snap(paint.shadow), paint.outline, paint.shadowColor});
    }
    if (paint.outline > 0) {
        painter.Paint({Vec2(0), paint.outline, paint.outlineColor});
    }
    // An empty pass has no flat colour, which is what selects the gradient.
    painter.Paint({});
}

} // namespace widgets
