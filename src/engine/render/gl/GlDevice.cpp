/*
 * Turns a draw list into GL calls: the list's vertices and indices are streamed into one pair of
 * buffers, then each draw call picks a program, sets its uniforms, texture and blending, and draws
 * its range of indices. A capture runs the same path into a texture and reads that back. The
 * buffers are bound once, at construction, and the later streaming and drawing rely on their
 * staying bound. Programs are compiled on first use and kept by shader and clipping. Every drawing
 * but the first also takes the preloading one step on.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

/// A hard clip still fades over this share of its size, which keeps the shader free of a branch.
constexpr float kHardEdge = 1e-4F;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the device's convention
}

void DescribeAttribute(Attribute attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Stream(GLenum buffer, const std::vector<T>& items) {
    // Giving the buffer a new store each time lets the driver avoid waiting for draws that still
    // read the old one.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colors arrive already multiplied by their alpha, so the source factor is one in both modes,
    // and only the share of the background that stays differs.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetClip(GlProgram& program, const Clip& clip) {
    const Vec2 center = clip.area.Center();
    const Vec2 half = clip.area.Size() / 2.0F;
    // The shader multiplies the distance from the edge by this. A half width of 200 with no
    // softness fades over 200 * 1e-4 = 0.02, a sharpness of 50.
    const Vec2 sharpness = 1.0F / glm::max(clip.softness, half * kHardEdge);
    glUniform4f(program.Uniform("u_clipArea"), center.x, center.y, half.x, half.y);
    glUniform2f(program.Uniform("u_clipSharpness"), sharpness.x, sharpness.y);
}

/// The device reads from the bottom row up, and a screen has no use for alpha.
void ToScreenshot(Image& image) {
    std::uint8_t* bytes = image.bytes.data();
    for (int y = 0; y < image.height / 2; ++y) {
        // Stopping at half the height keeps rows from being swapped back. With 5 rows, 0 and 4
        // change places, then 1 and 3, and row 2 stays.
        std::swap_ranges(bytes + image.Offset(0, y), bytes + image.Offset(0, y + 1),
                         bytes + image.Offset(0, image.height - 1 - y));
    }
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += Image::kChannels) {
        bytes[alpha] = UINT8_MAX;
    }
}

} // namespace

GlDevice::GlDevice() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // An attribute pointer records the buffer that is bound when it is set, so this comes before
    // the attributes are described. Refilling the buffer later keeps its name, and the pointers
    // with it.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(kPositionAttribute, 3, offsetof(Vertex, position));
    DescribeAttribute(kUvAttribute, 2, offsetof(Vertex, uv));
    DescribeAttribute(kColorAttribute, 4, offsetof(Vertex, color));
    DescribeAttribute(kDataAttribute, 4, offsetof(Vertex, data));
    glDisable(GL_DITHER);
}

void GlDevice::Draw(const DrawList& list, glm::ivec2 size) {
    // The first picture is not kept waiting for anything that it does not show.
    if (std::exchange(m_HasDrawn, true)) {
        ContinuePreloading();
    }
    glViewport(0, 0, size.x, size.y);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Stream(GL_ARRAY_BUFFER, list.Geometry().vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Geometry().indices);
    for (const DrawCall& call : list.Calls()) {
        Submit(call);
    }
}

Image GlDevice::Capture(const DrawList& list, glm::ivec2 size) {
    GLuint target = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    Image image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Draw(list, size);
        image = Image(size.x, size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
        ToScreenshot(image);
    }
    // Deleting the bound framebuffer puts the binding back to 0, the default one, so the next
    // drawing does not land in the texture.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    // Still empty when the framebuffer was incomplete, as it is for a size of zero. The throw
    // waits until both GL objects are deleted.
    if (image.bytes.empty()) {
        throw std::runtime_error(fmt::format("A picture of {}x{} cannot be drawn", size.x, size.y));
    }
    return image;
}

void GlDevice::Preload(const std::vector<TexturePtr>& textures, std::vector<const Shader*> shaders) {
    m_Textures.Preload(textures);
    // Replaces shaders that are still waiting, while the textures above join those already queued.
    m_WaitingShaders = std::move(shaders);
}

void GlDevice::ContinuePreloading() {
    m_Textures.BeginFrame();
    if (!m_WaitingShaders.empty()) {
        // Taken from the back, so the last shader given is compiled first. Only the unclipped form
        // is made here; a clipped one waits for its first draw.
        Program(*m_WaitingShaders.back(), false);
        m_WaitingShaders.pop_back();
    }
}

GlProgram& GlDevice::Program(const Shader& shader, bool clipped) {
    // Compiles only when the pair is new. A program that failed stays in the map too, so its error
    // is not logged again on each draw. The key is the shader's address, which therefore has to
    // stay the same.
    return m_Programs.try_emplace({&shader, clipped}, shader, clipped).first->second;
}

void GlDevice::Submit(const DrawCall& call) {
    const Material& material = *call.material;
    const Shader* shader = material.shader != nullptr ? material.shader : Shader::Default();
    GlProgram& program = Program(*shader, call.clip.has_value());
    if (!program.Use()) {
        return;
    }
    glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(call.viewProjection));
    if (call.clip) {
        SetClip(program, *call.clip);
    }
    SetValues(program, material);
    SetBlend(material.blend);
    // The list counts in indices and GL in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
}

void GlDevice::SetValues(GlProgram& program, const Material& material) {
    m_Textures.Bind(material.texture);
    for (const auto& [name, value] : material.Values()) {
        // Uniforms stay with the program, so one that this material does not give keeps what an
        // earlier material set.
        const GLint uniform = program.Uniform(name);
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(uniform, *number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            glUniform4fv(uniform, 1, glm::value_ptr(*vector));
        } else {
            glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(std::get<Mat4>(value)));
        }
    }
}

} // namespace engine
