/*
 * Raises the pass so that its listeners write their labels into one mesh, then adds that mesh to
 * the draw list with a view in screen pixels.
 */
#include "engine/render/Overlay.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "engine/render/PlainText.h"

namespace engine {

Event<Overlay&>& Overlay::Pass() {
    return PerRun<Overlay>().m_Pass;
}

float Overlay::Label(const Rect& area, std::string_view text, const OverlayStyle& style) {
    m_Letters.Clear();
    const float wrapWidth = area.width > 0 ? area.width : std::numeric_limits<float>::infinity();
    const Vec2 size =
        AddPlainText(m_Letters, text, {Typeface::Plain, style.fontSize}, style.color, wrapWidth);
    // The area's y counts downwards but the mesh's upwards, hence the minus. Rounding puts the
    // text's origin on a whole pixel.
    m_Mesh.Append(m_Letters, glm::translate(Mat4(1), glm::round(Vec3(area.x, -area.y, 0))));
    return size.y;
}

void Overlay::AddTo(DrawList& list) {
    m_Mesh.Clear();
    Guarded([this] { m_Pass(*this); }, &typeid(Overlay));
    if (!m_Mesh.Empty()) {
        const Vec2 screen = Screen::Size();
        m_Material.texture = Fonts::Get().GlyphTexture();
        // The origin is the top left corner, so y runs from minus the height up to 0.
        list.SetView(glm::ortho(0.0F, screen.x, -screen.y, 0.0F));
        list.Add(m_Mesh, m_Material);
    }
}

} // namespace engine
