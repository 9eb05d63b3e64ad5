/*
 * Paints a folder's drawings, packs them into one sheet and writes the text index that says where
 * each sprite lies. Rectangles are packed with their margins included, while the index gives the
 * sprite without them. Drawings, sprites and places belong together by position, so their order
 * must stay the same throughout.
 */
#include "baker/pictures/Atlas.h"

#include "baker/pictures/Rasterizer.h"

#include <cmath>

#include <fmt/format.h>
#include <stb_rect_pack.h>

namespace baker {
namespace {

/// Each sprite's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

struct Size {
    int width;
    int height;
};

// Writes x and y into `places` but leaves the sizes and the order alone, so a failed attempt can
// be repeated with a larger sheet. With one node for each column the packer needs no rounding of
// widths.
bool TryPack(std::vector<stbrp_rect>& places, Size size) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(size.width);
    stbrp_init_target(&context, size.width, size.height, nodes.data(), size.width);
    return stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) != 0;
}

// The sheet is cut to what is used: two padded sprites of 44 x 24, stacked on a 64 x 64 sheet,
// need only 44 x 48.
Size Extent(const std::vector<stbrp_rect>& places) {
    Size extent{1, 1};
    for (const stbrp_rect& place : places) {
        extent = {std::max(extent.width, place.x + place.w), std::max(extent.height, place.y + place.h)};
    }
    return extent;
}

/// Finds a small sheet and fills in the places. Empty pixels would still have to be decoded at every start.
Size Pack(const Path& folder, std::vector<stbrp_rect>& places) {
    // Each try has twice the area of the last: 64 x 32, 64 x 64, 128 x 64 and so on up to 4096 x
    // 4096.
    for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
        for (const Size size : {Size{side, side / 2}, Size{side, side}}) {
            if (TryPack(places, size)) {
                return Extent(places);
            }
        }
    }
    throw std::runtime_error(
        fmt::format("{0}: the sprites do not fit in {1} x {1} pixels", folder.string(), kLargestSide));
}

std::string IndexLine(const Drawing& drawing, const Image& sprite, int x, int y) {
    std::string line = fmt::format("{} {} {} {}", x, y, sprite.Width(), sprite.Height());
    for (const float border : drawing.border) {
        // Borders become whole pixels of the sheet: 10 units give 15, and 5 units give 7.5,
        // rounded to 8.
        line += fmt::format(" {}", std::lround(border * kAtlasScale));
    }
    return fmt::format("{} {}\n", line, drawing.name);
}

} // namespace

Atlas MakeAtlas(const Path& folder, const std::vector<Drawing>& drawings) {
    std::vector<Image> sprites;
    std::vector<stbrp_rect> places;
    for (const Drawing& drawing : drawings) {
        const Image& sprite = sprites.emplace_back(Rasterize(drawing, kAtlasScale));
        places.push_back({.w = sprite.Width() + 2 * kMargin, .h = sprite.Height() + 2 * kMargin});
    }

    const Size size = Pack(folder, places);
    Atlas atlas{Image(size.width, size.height), fmt::format("scale {}\n", kAtlasScale)};
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        // Skips the margin on the near side; `Paste` then fills it outwards, exactly to the edges
        // of the packed rectangle.
        const int x = places[index].x + kMargin;
        const int y = places[index].y + kMargin;
        atlas.image.Paste(sprites[index], x, y, kMargin);
        atlas.index += IndexLine(drawings[index], sprites[index], x, y);
    }
    return atlas;
}

} // namespace baker
