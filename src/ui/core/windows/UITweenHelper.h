#pragma once

#include "framework/Prelude.h"

namespace widgets {
class Widget;
} // namespace widgets

/// The standard entrance and exit of a pop-up. They run in real time, and fade the body if it is a widget.
namespace Game::UITweenHelper {

void PopupOpen(const Ref<SceneObject>& background, const Ref<Widget>& mask, float maskAlpha,
               Action onComplete = nullptr);
void PopupOpen(const Ref<SceneObject>& background, Action onComplete = nullptr);

/// The mask stays as it is until the window goes.
void PopupClose(const Ref<SceneObject>& background, const Ref<Widget>& mask, Action onComplete = nullptr);
void PopupClose(const Ref<SceneObject>& background, Action onComplete = nullptr);

} // namespace Game::UITweenHelper
