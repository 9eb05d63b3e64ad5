#include "engine/render/TextRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/PlainText.h"

namespace engine {
namespace {

/// Its size on the screen changes with every move of the camera, so it is rasterised at one size.
constexpr GlyphStyle kStyle{Typeface::Heavy, 56};

} // namespace

ENGINE_COMPONENT(TextRenderer);

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", text);
    fields("size", characterSize);
    fields("pivot", pivot);
}

void TextRenderer::Fill(Mesh& mesh) {
    m_Letters.Clear();
    const Vec2 size = AddPlainText(m_Letters, text, kStyle, kWhite);
    const Mat4 scaled = glm::scale(transform()->LocalToWorld(), Vec3(characterSize / kStyle.pixelSize));
    mesh.Append(m_Letters, glm::translate(scaled, {-size.x * pivot.x, size.y * (1 - pivot.y), 0}));
    material()->texture = Fonts::Get().GlyphTexture();
}

} // namespace engine
