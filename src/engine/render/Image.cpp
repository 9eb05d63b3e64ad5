/*
 * Reads pictures into four-channel memory and writes them out through the stb libraries, turning
 * their status codes into exceptions that name the file.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

std::runtime_error Unreadable(const std::filesystem::path& file) {
    return std::runtime_error(fmt::format("{}: not a readable picture", file.string()));
}

void AppendToStream(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

} // namespace

Color Image::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at(Offset(x, y));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Must run only once for an image, since a second pass would darken translucent pixels again.
void Image::Premultiply() {
    for (std::size_t at = 0; at < bytes.size(); at += kChannels) {
        const unsigned alpha = bytes[at + 3];
        if (alpha == UINT8_MAX) {
            continue;
        }
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101,
            // where plain division would give 100.
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
}

Image ReadPng(const std::filesystem::path& file) {
    Image image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &image.width, &image.height, nullptr, Image::kChannels), stbi_image_free);
    if (!decoded) {
        throw Unreadable(file);
    }
    // The offset of the row after the last one is the size of the whole picture in bytes.
    image.bytes.assign(decoded.get(), decoded.get() + image.Offset(0, image.height));
    return image;
}

// Looks only at the file's header, so it costs far less than decoding the pixels.
glm::ivec2 ReadPngSize(const std::filesystem::path& file) {
    glm::ivec2 size{0};
    if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) {
        throw Unreadable(file);
    }
    return size;
}

void WritePng(const std::filesystem::path& file, const Image& image) {
    std::ofstream stream(file, std::ios::binary);
    // The explicit flush brings a late failure to light, such as a full disk, which the stream's
    // destructor would swallow.
    if (!stream ||
        stbi_write_png_to_func(AppendToStream, &stream, image.width, image.height, Image::kChannels,
                               image.bytes.data(), 0) == 0 ||
        !stream.flush()) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

} // namespace engine
