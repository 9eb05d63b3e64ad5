#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Straight, not premultiplied, alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Image {
public:
    Image(int width, int height);

    /// Throws when the bytes are no PNG.
    static Image FromPng(std::string_view bytes);
    std::string ToPng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void SpreadColors();

    /// Copies `source` to (x, y) and repeats its edge for `margin` pixels all round.
    void Paste(const Image& source, int x, int y, int margin);

private:
    Pixel ColorAround(int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace baker
