#pragma once

#include "framework/Prelude.h"

namespace widgets {
class Button;
class Panel;
class ScrollView;
} // namespace widgets

/// A null argument makes each of these do nothing.
namespace Game::UIHelper {

/// Lets a drag on any collider under `target` scroll the list. With the check, only if `target` or an
/// object above it does so already, and enabled as that one is.
void AddDragScrollViewIfNeed(const Ref<SceneObject>& target, bool checkIfDragScrollViewExistOnOneParent);

/// Scrolls so that the panel has this local position.
void SetContentPos(const Ref<ScrollView>& scrollView, Vec3 targetPos);
void SetContentPos(const Ref<Panel>& panel, Vec3 targetPos);

void SetButtonEnable(const Ref<widgets::Button>& button, bool enable);

} // namespace Game::UIHelper
