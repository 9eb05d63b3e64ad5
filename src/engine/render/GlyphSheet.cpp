#include "engine/render/GlyphSheet.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSide = 2048;

/// Clear pixels round each glyph; they are drawn with it, so that its edge stays smooth when it is scaled.
constexpr int kMargin = 1;

/// Shelf heights are multiples of this, so that glyphs of about the same height share one.
constexpr int kShelfStep = 8;

} // namespace

GlyphSheet::GlyphSheet() : m_Texture(std::make_shared<Texture>(Image(kSide, kSide))) {}

std::optional<Glyph> GlyphSheet::Add(const Coverage& coverage) {
    const glm::ivec2 size = coverage.size + 2 * kMargin;
    const std::optional<glm::ivec2> corner = Reserve(size);
    if (!corner) {
        return std::nullopt;
    }
    Image& pixels = m_Texture->Paint(corner->y, size.y);
    for (int y = 0; y < coverage.size.y; ++y) {
        std::uint8_t* target = &pixels.bytes[pixels.Offset(corner->x + kMargin, corner->y + kMargin + y)];
        for (int x = 0; x < coverage.size.x; ++x) {
            target = std::fill_n(target, Image::kChannels, coverage.bytes[y * coverage.pitch + x]);
        }
    }
    const Vec2 bottomLeft(coverage.topLeft.x - kMargin, coverage.topLeft.y + kMargin - size.y);
    return Glyph{Rect::FromCorners(bottomLeft, bottomLeft + Vec2(size)),
                 Vec2(corner->x, corner->y + size.y) / Vec2(kSide),
                 Vec2(corner->x + size.x, corner->y) / Vec2(kSide)};
}

void GlyphSheet::Clear() {
    m_Shelves.clear();
    std::ranges::fill(m_Texture->Paint(0, kSide).bytes, 0);
}

std::optional<glm::ivec2> GlyphSheet::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& each) { return each.height == height && each.used + size.x <= kSide; });
    if (shelf == m_Shelves.end()) {
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
        if (top + height > kSide || size.x > kSide) {
            return std::nullopt;
        }
        shelf = m_Shelves.insert(shelf, {top, height});
    }
    shelf->used += size.x;
    return glm::ivec2(shelf->used - size.x, shelf->top);
}

} // namespace engine
