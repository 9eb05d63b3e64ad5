#pragma once

#include "guides/IGuideUI.h"

/// What the rest of the game needs of the tutorial.
namespace Game::GuideHelper {

/// While it is false no step starts.
bool& activeGuide();

/// A step plays at most once in a visit of the game scene.
void PlayGuide(int guideId);
void StopGuide();

/// Lets every step play again.
void ClearRecord();

void NotifyGuide(GuideNotifyType type, std::any param1 = {}, std::any param2 = {});

} // namespace Game::GuideHelper
