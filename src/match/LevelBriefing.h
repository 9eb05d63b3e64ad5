#pragma once

#include "data/LevelInfo.h"
#include "framework/Prelude.h"
#include "widgets/Sprite.h"

/// What a level asks of the player, as it is told before an attempt and after a failed one.
namespace Game::LevelBriefing {

/// Fills the title, the description, the limit and the goal of a pop-up's body.
void Show(const SceneObject& body, int levelId);

/// The solids and the black, by rising id.
std::vector<BallInfo> Goals(int levelId);

/// Gives `icon` the picture of the level's kind of limit, and `label` its name with `amount`.
void ShowLimit(const Ref<Sprite>& icon, const Ref<Widget>& label, bool isTimeLimited, std::string amount);

} // namespace Game::LevelBriefing
