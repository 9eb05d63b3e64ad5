/*
 * Keeps a text with its settings and paint, and turns it into glyph triangles when it is drawn. A
 * new text, overflow or setting asks for a new measurement, while new paint asks just for a
 * refill. Measure builds the layout to suit the overflow mode, PrepareToDraw chooses the scale for
 * the glyphs and notices when they are out of date, and Fill paints from the layout.
 */
#include "widgets/Label.h"

#include <utility>

#include "engine/core/Fields.h"

namespace widgets {

using namespace engine;

namespace {

constexpr float kSmallestFontSize = 8;
constexpr float kShrinkStep = 0.96F;

/// A label scaled by less than this share keeps its glyphs.
constexpr float kScaleTolerance = 0.02F;

/// Leading above the first line and below the last may stick out of a label.
constexpr float kSpareLeading = Fonts::kLineHeight - 1;

} // namespace

ENGINE_COMPONENT(Label);

void Label::SetText(std::string_view text) {
    if (text != m_Text) {
        m_Text = text;
        Remeasure();
    }
}

void Label::SetOverflow(Overflow overflow) {
    m_Overflow = overflow;
    Remeasure();
}

void Label::SetSettings(const TextSettings& settings) {
    m_Settings = settings;
    Remeasure();
}

void Label::SetPaint(const TextPaint& paint) {
    m_Paint = paint;
    Refill();
}

const TextLayout& Label::Layout() {
    // The result is dropped on purpose: the layout is built as a part of measuring, so the size is
    // asked for first.
    Size();
    return m_Layout;
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("text", m_Text);
    fields.Choice("font", m_Settings.face, {{"Heavy", Typeface::Heavy}, {"Plain", Typeface::Plain}});
    fields("fontSize", m_Settings.fontSize);
    fields("maxWidth", m_Settings.wrapWidth);
    fields("maxLines", m_Settings.maxLines);
    fields("spacing", m_Settings.spacing);
    fields("marks", m_Settings.marks);
    fields.Choice("overflow", m_Overflow,
                  {{"Shrink", Overflow::Shrink},
                   {"ResizeHeight", Overflow::ResizeHeight},
                   {"ResizeFreely", Overflow::ResizeFreely}});
    fields.Custom("align", m_Alignment, [](std::string_view text, std::optional<Vec2>& value) {
        Pivot::Parse(text, value.emplace());
    });
    fields("gradientTop", m_Paint.gradientTop);
    fields("gradientBottom", m_Paint.gradientBottom);
    fields("outline", m_Paint.outline);
    fields("outlineColor", m_Paint.outlineColor);
    fields("shadow", m_Paint.shadow);
    fields("shadowColor", m_Paint.shadowColor);
}

Vec2 Label::Measure(std::optional<Vec2> wanted) {
    // Without a wanted size there is nothing to fit into, so even Shrink takes the text's own
    // size, wrapped at the label's "maxWidth".
    if (!wanted || m_Overflow == Overflow::ResizeFreely) {
        m_Layout.Build(m_Text, m_Settings);
        return glm::ceil(m_Layout.Size());
    }
    if (m_Overflow == Overflow::Shrink) {
        ShrinkToFit(*wanted);
        return *wanted;
    }
    // Wrapping at the label's width is done on a copy, so that "maxWidth" is kept for
    // ResizeFreely.
    TextSettings settings = m_Settings;
    settings.wrapWidth = wanted->x;
    m_Layout.Build(m_Text, settings);
    return {wanted->x, std::ceil(m_Layout.Size().y)};
}

void Label::ShrinkToFit(Vec2 size) {
    TextSettings settings = m_Settings;
    settings.wrapWidth = size.x;
    const auto fits = [&] {
        // Just the height is compared, because the width is already handled by wrapping. The spare
        // leading is a share of the current font size, so the allowance shrinks along with the
        // text.
        return m_Layout.IsWhole() && m_Layout.Size().y - settings.fontSize * kSpareLeading <= size.y + 1;
    };
    m_Layout.Build(m_Text, settings);
    while (!fits() && settings.fontSize > kSmallestFontSize) {
        // Rounding down makes the size fall at each step, so the loop ends: 20 becomes 19, then
        // 18. A whole size stops at 8 even if the text still does not fit, and a label that starts
        // at 8 or less is not shrunk.
        settings.fontSize = std::floor(settings.fontSize * kShrinkStep);
        m_Layout.Build(m_Text, settings);
    }
}

void Label::PrepareToDraw(float pixelsPerUnit, float pixelsPerDesignUnit) {
    // While an animation scales the label its glyphs are stretched; they are made anew once it has settled.
    const bool settled = std::exchange(m_LastScale, pixelsPerUnit) == pixelsPerUnit && pixelsPerUnit > 0;
    if (std::exchange(m_DesignScale, pixelsPerDesignUnit) != pixelsPerDesignUnit) {
        // Taking the larger scale keeps a label that first appears while still small from getting
        // coarse glyphs: 0.2 against a design scale of 2 gives 2. The design scale starts at 0, so
        // the first real one comes through here and sets the raster scale before the branch below
        // divides by it.
        m_RasterScale = std::max(pixelsPerUnit, pixelsPerDesignUnit);
        Refill();
    } else if (settled && std::abs(pixelsPerUnit / m_RasterScale - 1) > kScaleTolerance) {
        // With glyphs made for 2, a settled scale of 2.03 is off by 1.5% and keeps them, while 2.1
        // is off by 5% and gets here.
        m_RasterScale = pixelsPerUnit;
        Refill();
    }
    if (m_GlyphGeneration != Fonts::Get().Generation()) {
        Refill();
    }
}

void Label::Fill(Mesh& mesh) {
    // Noted before painting, so if the painting itself raises the generation, the next
    // PrepareToDraw sees a difference and refills.
    m_GlyphGeneration = Fonts::Get().Generation();
    TextPaint paint = m_Paint;
    paint.color = Tint();
    PaintText(Layout(), paint, {LocalRect(), m_Alignment.value_or(PivotPoint()), m_RasterScale}, mesh);
}

TexturePtr Label::MainTexture() {
    return Fonts::Get().GlyphTexture();
}

} // namespace widgets
