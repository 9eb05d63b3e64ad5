#pragma once

#include "framework/sound/SoundHelper.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

/// Shows a window as the answer to a tap, with its sound.
template <class Window>
void OpenWindow(const ShowData& showData = {}) {
    SoundHelper::OpenWindow();
    UIManager::Instance()->ShowWindow<Window>(showData);
}

} // namespace Game
