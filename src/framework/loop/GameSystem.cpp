/*
 * Sets the frame rate at start, and turns pause and resume into one change of time scale and one
 * event each, however often they are called.
 */
#include "framework/loop/GameSystem.h"

#include "framework/scenes/SceneLoader.h"

namespace Game {

void GameSystem::OnInit() {
    sceneObject()->KeepAcrossScenes();
    SceneLoader::onBeforeLoadScene().Add(this, &GameSystem::OnBeforeLoadScene);
    InitSystem();
}

void GameSystem::InitSystem() {
    constexpr int kFrameRate = 60;
    SetFrameRate(kFrameRate);
}

void GameSystem::PauseGame() {
    if (!std::exchange(m_IsPause, true)) {
        SetTimeScale(0);
        Log::Info("Pause Game");
        onPauseGame();
    }
}

void GameSystem::ResumeGame() {
    if (std::exchange(m_IsPause, false)) {
        SetTimeScale(1);
        Log::Info("Resume Game");
        onResumeGame();
    }
}

void GameSystem::OnBeforeLoadScene(SceneType /*willLoadScene*/) {
    // Needed besides ResumeGame, which does nothing when not paused, so that a scale set directly
    // through SetTimeScale is reset too.
    SetTimeScale(1);
    ResumeGame();
}

} // namespace Game
