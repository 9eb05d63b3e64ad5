#pragma once

#include "engine/render/Mesh.h"
#include "widgets/text/TextLayout.h"

namespace widgets {

/// How a laid-out text is coloured. Lengths are in the label's units.
struct TextPaint {
    engine::Color color = engine::kWhite;
    engine::Color gradientTop = engine::kWhite; ///< These two multiply each line's colour.
    engine::Color gradientBottom = engine::kWhite;
    float outline = 0;
    engine::Color outlineColor = engine::kBlack;
    engine::Vec2 shadow{0}; ///< The offset of the shadow; none when zero.
    engine::Color shadowColor = engine::kBlack.WithAlpha(0.45F);

    friend bool operator==(const TextPaint&, const TextPaint&) = default;
};

/// Where a text goes.
struct TextFrame {
    engine::Rect area;
    engine::Vec2 alignment{0.5F}; ///< From (0, 0) for the bottom left to (1, 1).
    float pixelsPerUnit = 1;      ///< Glyphs are rasterised for this scale and lie on its pixels.
};

/// Adds the shadows, then the outlines, then the letters, so that no outline covers a neighbour.
void PaintText(const TextLayout& layout, const TextPaint& paint, const TextFrame& frame, engine::Mesh& mesh);

} // namespace widgets
