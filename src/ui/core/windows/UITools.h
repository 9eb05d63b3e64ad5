#pragma once

#include "framework/Prelude.h"

namespace engine {
class Atlas;
} // namespace engine

namespace widgets {
class Panel;
} // namespace widgets

/// Searches and arranges the objects of a window. A null object gives null, -1 or no effect.
namespace Game::UITools {

Ref<SceneObject> FindUIRoot(const Ref<SceneObject>& object);

/// A direct child wins over a deeper one.
Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& object, std::string_view childName);

void AddChildToTarget(const Ref<SceneObject>& parent, const Ref<SceneObject>& child,
                      bool resetPosition = false, bool setLayerFromParent = false);

/// Of the object and all under it.
void SetLayer(const Ref<SceneObject>& object, int layer);
void SetLayer(const Ref<SceneObject>& object, std::string_view layerName);

/// The panels on and under the object, by rising depth.
std::vector<Ref<Panel>> GetSortedPanel(const Ref<SceneObject>& object, bool includeInactive);
Ref<SceneObject> GetPanelDepthMaxMin(const Ref<SceneObject>& object, bool isMax, bool includeInactive = true);
int GetTargetMaxPanelDepth(const Ref<SceneObject>& object, bool includeInactive);

/// Numbers the panels upwards from `firstDepth`, keeping their order.
void SetTargetMinPanelDepth(const Ref<SceneObject>& object, int firstDepth);

/// Finds or makes the screen-filling collider behind a window. Null if the window is not under the
/// interface's root, or if a visible mask has no sprite.
Ref<SceneObject> AddBgColliderToTarget(const Ref<SceneObject>& object, const Atlas* atlas,
                                       std::string_view spriteName, bool isTransparent, bool& isNew,
                                       float alpha);

} // namespace Game::UITools
