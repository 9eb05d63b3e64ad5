#pragma once

#include "match/end/LevelEndWindow.h"

namespace Game {

/// Says that the level is lost, and what the attempt cost.
class GameLoseWindow final : public LevelEndWindow {
    void ShowInfo() override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void GoBack() override;
};

/// Repeats the level's goal and offers another attempt.
class GameLoseTryAgainWindow final : public LevelEndWindow {
    void ShowInfo() override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void GoBack() override;
};

} // namespace Game
