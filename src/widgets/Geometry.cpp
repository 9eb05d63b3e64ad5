/*
 * Does the rectangle arithmetic that layout, clipping and batching share, and converts rectangles
 * between an object's space and the world's. A converted rectangle is the box round its four
 * converted corners, so under rotation it can grow, and a trip there and back need not return the
 * original.
 */
#include "widgets/Geometry.h"

#include "widgets/Widget.h"

namespace widgets {
namespace {

using namespace engine;

template <class Convert>
Rect Converted(const Rect& rect, Convert convert) {
    Vec2 min = convert(Vec3(rect.Min(), 0));
    Vec2 max = min;
    // Rotation or a negative scale can make a different corner the lowest or highest, so two
    // opposite ones would not do.
    for (const Vec2 corner : {rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
        const Vec2 point = convert(Vec3(corner, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

} // namespace

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Holding the upper corner at min avoids a negative size: 0 to 10 and 20 to 30 give 20 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely touch, such as 0 to 10 and 10 to 20, do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect ToWorld(const Rect& rect, const SceneObject& object) {
    return Converted(rect, [&](Vec3 point) { return object.TransformPoint(point); });
}

Rect ToLocal(const Rect& rect, const SceneObject& object) {
    return Converted(rect, [&](Vec3 point) { return object.InverseTransformPoint(point); });
}

Rect WidgetBounds(const SceneObject& content, const SceneObject& relativeTo) {
    std::optional<Rect> bounds;
    for (const Ref<Widget>& widget : content.FindComponentsInChildren<Widget>()) {
        if (widget->IsEnabled()) {
            const Rect rect = widget->RectIn(relativeTo);
            // The first widget is joined with itself, so the origin is not drawn into the bounds.
            bounds = Union(bounds.value_or(rect), rect);
        }
    }
    return bounds.value_or(Rect{});
}

} // namespace widgets
