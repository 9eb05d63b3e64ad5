#pragma once

#include "engine/core/SceneObject.h"

namespace widgets {

engine::Rect Union(const engine::Rect& a, const engine::Rect& b);

/// Of no size when they do not meet.
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b);
bool Overlap(const engine::Rect& a, const engine::Rect& b);

/// The upright rectangle round `rect` once it is taken from `object`'s space into the world's, and back.
engine::Rect ToWorld(const engine::Rect& rect, const engine::SceneObject& object);
engine::Rect ToLocal(const engine::Rect& rect, const engine::SceneObject& object);

/// The rectangle round all active widgets at or below `content`, in the space of `relativeTo`.
/// Of no size, at the origin, when there are none.
engine::Rect WidgetBounds(const engine::SceneObject& content, const engine::SceneObject& relativeTo);

} // namespace widgets
