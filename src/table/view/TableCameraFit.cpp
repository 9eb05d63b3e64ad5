/*
 * Sizes and shifts an orthographic camera so that the table fits between the margins, on creation
 * and at each resize.
 */
#include "table/view/TableCameraFit.h"

#include "engine/core/World.h"
#include "widgets/UIRoot.h"

namespace Game {

ENGINE_COMPONENT(TableCameraFit);

void TableCameraFit::Describe(Fields& fields) {
    fields("table", m_TableSize);
    fields("sides", m_Sides);
    fields("top", m_Top);
    fields("bottom", m_Bottom);
}

void TableCameraFit::OnCreated() {
    Screen::Resized().Add(this, &TableCameraFit::Fit);
    Fit();
}

void TableCameraFit::Fit() {
    const Vec2 screen = UIRoot::ScreenRect().Size();
    const Vec2 room = (screen - Vec2(2 * m_Sides, m_Top + m_Bottom)) / m_TableSize;
    const float perTableUnit = std::min(room.x, room.y);
    Require<Camera>()->orthographicSize = screen.y / 2 / perTableUnit;
    // With a top margin of 200 and a bottom one of 100, the camera moves 50 / perTableUnit along
    // +z.
    transform()->SetPosition({0, transform()->Position().y, (m_Top - m_Bottom) / 2 / perTableUnit});
}

} // namespace Game
