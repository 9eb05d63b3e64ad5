/*
 * Keeps a GL texture for each texture drawn or preloaded, and sends pixels when the copy is
 * missing or out of date. Copies refer to their textures weakly, so a new frame can free those
 * whose texture is gone. Preloading decodes one file at a time on another thread, and a later
 * frame uploads the result on the calling thread and starts the next. A valid `m_Decoding` belongs
 * to the front of `m_Waiting`, so that entry must stay until the result is taken.
 */
#include "engine/render/gl/GlTextures.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

Image WhitePixel() {
    Image pixel(1, 1);
    std::ranges::fill(pixel.bytes, UINT8_MAX);
    return pixel;
}

/// A damaged file is reported once and drawn as nothing.
Image Decode(const std::filesystem::path& file) {
    try {
        Image image = ReadPng(file);
        image.Premultiply();
        return image;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {1, 1};
    }
}

void Send(const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
}

} // namespace

GlTextures::GlTextures() : m_White(std::make_shared<Texture>(WhitePixel())) {}

void GlTextures::Bind(const TexturePtr& texture) {
    const TexturePtr& wanted = texture ? texture : m_White;
    if (const Copy* copy = Find(wanted); copy == nullptr) {
        Upload(wanted);
    } else {
        glBindTexture(GL_TEXTURE_2D, copy->name);
        UploadChanges(*wanted);
    }
    // Cleared after a first upload as well, since that sent the whole picture.
    wanted->m_ChangedTop = wanted->m_ChangedBottom = 0;
}

void GlTextures::Preload(const std::vector<TexturePtr>& textures) {
    m_Waiting.insert(m_Waiting.end(), textures.begin(), textures.end());
}

void GlTextures::BeginFrame() {
    std::erase_if(m_Copies, [](const Copy& copy) {
        const bool unused = copy.texture.expired();
        if (unused) {
            glDeleteTextures(1, &copy.name);
        }
        return unused;
    });
    ContinuePreloading();
}

void GlTextures::ContinuePreloading() {
    if (m_Decoding.valid()) {
        // Waiting for zero seconds only asks whether the decoding is done, so preloading does not
        // hold up the frame.
        if (m_Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        Upload(m_Waiting.front());
    }
    // Drops the texture just uploaded, any that `Bind` uploaded in the meantime, and duplicates.
    while (!m_Waiting.empty() && Find(m_Waiting.front()) != nullptr) {
        m_Waiting.pop_front();
    }
    if (!m_Waiting.empty()) {
        m_Decoding = std::async(std::launch::async, Decode, m_Waiting.front()->m_File);
    }
}

GlTextures::Copy* GlTextures::Find(const TexturePtr& texture) {
    const auto copy =
        std::ranges::find(m_Copies, texture, [](const Copy& each) { return each.texture.lock(); });
    return copy != m_Copies.end() ? &*copy : nullptr;
}

void GlTextures::Upload(const TexturePtr& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // When a draw needs the texture that is being decoded, this waits for that result instead of
    // decoding the file twice. Taking it leaves the future invalid, so the next step moves on.
    if (m_Decoding.valid() && texture == m_Waiting.front()) {
        Send(m_Decoding.get());
    } else if (texture->m_File.empty()) {
        Send(texture->m_Pixels);
    } else {
        Send(Decode(texture->m_File));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default filter expects mipmaps, which are not made here; without this the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_Copies.push_back({texture, name});
}

void GlTextures::UploadChanges(Texture& texture) {
    const int rows = texture.m_ChangedBottom - texture.m_ChangedTop;
    // The bottom row is exclusive: a top of 10 and a bottom of 14 send 4 full rows, from row 10
    // on.
    if (rows > 0) {
        const Image& pixels = texture.m_Pixels;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.m_ChangedTop, pixels.width, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, &pixels.bytes[pixels.Offset(0, texture.m_ChangedTop)]);
    }
}

} // namespace engine
