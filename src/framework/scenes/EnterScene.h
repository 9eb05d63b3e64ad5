#pragma once

#include "framework/scenes/BaseScene.h"

namespace Game {

/// Starts the application's services behind the splash, waits for the save and moves on to the lobby.
class EnterScene final : public BaseScene {
public:
    SceneType GetSceneType() const override { return SceneType::Enter; }

    /// The rest of the start-up, once the save and the levels are there.
    void EnterGame() { StartRoutine(EnterGameRoutine()); }

private:
    void OnSceneStart(const std::optional<SceneContextData>& data) override;
    Routine CheckInitState();
    static Routine EnterGameRoutine();
};

} // namespace Game
