#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), top row first.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), bytes(Offset(0, rows)) {}

    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
    Color At(int x, int y) const;

    /// Multiplies each colour by its alpha, which is how everything is blended.
    void Premultiply();
};

/// All three throw, naming the file, when it cannot be read or written.
Image ReadPng(const std::filesystem::path& file);
glm::ivec2 ReadPngSize(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const Image& image);

} // namespace engine
