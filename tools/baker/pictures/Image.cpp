/*
 * Holds a picture as RGBA pixels, converts it from and to PNG through the stb libraries, and
 * prepares it for filtered drawing. `SpreadColors` gives a colour to the clear pixels around a
 * shape, and `Paste` repeats the outer edge when a picture is placed on a sheet.
 */
#include "baker/pictures/Image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace baker {
namespace {

constexpr int kChannels = 4;
// Pixels are handed to and from stb as raw bytes, so the struct must have no padding.
static_assert(sizeof(Pixel) == kChannels);

} // namespace

// All pixels start as clear black. The cast comes before the multiplication so that large sizes do
// not overflow an int.
Image::Image(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height) {}

Image Image::FromPng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file contains. The pointer frees stb's buffer even if
    // creating the image throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("not a PNG picture");
    }
    Image image(width, height);
    std::copy_n(pixels.get(), image.m_Pixels.size() * kChannels,
                reinterpret_cast<stbi_uc*>(image.m_Pixels.data()));
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The final 0 tells stb that the rows follow each other without gaps.
    if (stbi_write_png_to_func(append, &bytes, m_Width, m_Height, kChannels, m_Pixels.data(), 0) == 0) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    return bytes;
}

void Image::SpreadColors() {
    // Clear pixels stay clear and so never count as neighbours: working in place is safe.
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).a == 0) {
                At(x, y) = ColorAround(x, y);
            }
        }
    }
}

// Takes the neighbour with the highest alpha: between 40 and 200 the colour of the latter wins.
// With no visible neighbour the result is clear black, so the colour spreads by just one pixel.
Pixel Image::ColorAround(int x, int y) const {
    Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_Height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_Width - 1); ++column) {
            if (At(column, row).a > strongest.a) {
                strongest = At(column, row);
            }
        }
    }
    strongest.a = 0;
    return strongest;
}

// Positions in the margin are clamped to the source: with a margin of 2, columns -2 and -1 both
// repeat column 0. `At` does not check its arguments, so the target needs room for the margin on
// all sides, and the source must not be empty.
void Image::Paste(const Image& source, int x, int y, int margin) {
    for (int row = -margin; row < source.m_Height + margin; ++row) {
        for (int column = -margin; column < source.m_Width + margin; ++column) {
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.m_Width - 1), std::clamp(row, 0, source.m_Height - 1));
        }
    }
}

} // namespace baker
