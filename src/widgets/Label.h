#pragma once

#include "widgets/Widget.h"
#include "widgets/text/TextPainter.h"

namespace widgets {

/// Text, with the marks of `Mark`. It is rasterised at its size on the screen.
class Label : public Widget {
public:
    enum class Overflow {
        Shrink,       ///< Wraps, and gets smaller until it fits. A label without a size takes its text's.
        ResizeHeight, ///< Wraps at its width and takes the height it needs.
        ResizeFreely, ///< Takes its text's size, wrapping only at "maxWidth".
    };

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);

    float FontSize() const { return m_Settings.fontSize; }
    void SetOverflow(Overflow overflow);

    const TextSettings& Settings() const { return m_Settings; }
    void SetSettings(const TextSettings& settings);

    /// The gradient, outline and shadow. Its colour is not used: that is the widget's.
    const TextPaint& Paint() const { return m_Paint; }
    void SetPaint(const TextPaint& paint);

    /// The text as it is shown: wrapped, and at the size it was shrunk to.
    const TextLayout& Layout();

    void Describe(engine::Fields& fields) override;

protected:
    void Fill(engine::Mesh& mesh) override;
    engine::TexturePtr MainTexture() override;
    engine::Vec2 Measure(std::optional<engine::Vec2> wanted) override;
    void PrepareToDraw(float pixelsPerUnit, float pixelsPerDesignUnit) override;
    bool SnapsToPixels() const override { return true; }

private:
    void ShrinkToFit(engine::Vec2 size);

    std::string m_Text;
    TextSettings m_Settings;
    TextPaint m_Paint;
    Overflow m_Overflow = Overflow::Shrink;
    std::optional<engine::Vec2> m_Alignment; ///< Where the text lies in the label; by default its pivot.
    TextLayout m_Layout;

    float m_RasterScale = 0; ///< Pixels a unit that the glyphs were rasterised for.
    float m_LastScale = 0;
    float m_DesignScale = 0;
    int m_GlyphGeneration = 0;
};

} // namespace widgets
