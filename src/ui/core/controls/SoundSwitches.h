#pragma once

#include "framework/Prelude.h"

/// The music and sound switches, as the settings and the pause menu both have them. Each object carries a
/// `UIButtonTargetEnableCtrl`.
namespace Game::SoundSwitches {

/// From now on a click applies the setting and stores it.
void Connect(const Ref<SceneObject>& musicSwitch, const Ref<SceneObject>& soundSwitch);

/// Shows the stored settings.
void Refresh(const Ref<SceneObject>& musicSwitch, const Ref<SceneObject>& soundSwitch);

} // namespace Game::SoundSwitches
