/*
 * Works out the rectangle that takes touches, from its own size or else from the widget, and tests
 * points against it.
 */
#include "widgets/input/HitBox.h"

#include "engine/core/Fields.h"
#include "widgets/Geometry.h"
#include "widgets/Widget.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(HitBox);

Rect HitBox::LocalRect() const {
    // The centre counts only together with a size of its own.
    if (m_Size) {
        return Rect::FromCorners(m_Center - *m_Size / 2.0F, m_Center + *m_Size / 2.0F);
    }
    const auto widget = FindComponent<Widget>();
    return widget ? widget->LocalRect() : Rect{};
}

Rect HitBox::WorldRect() const {
    return ToWorld(LocalRect(), *transform());
}

bool HitBox::Contains(Vec2 worldPoint) const {
    // A Rect is upright, so a turned box needs the second test, in its own space.
    return WorldRect().Contains(worldPoint) &&
           LocalRect().Contains(transform()->InverseTransformPoint({worldPoint, transform()->Position().z}));
}

void HitBox::Describe(Fields& fields) {
    fields("size", m_Size);
    fields("center", m_Center);
}

} // namespace widgets
