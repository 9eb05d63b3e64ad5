#pragma once

#include "framework/Singleton.h"
#include "framework/scenes/SceneType.h"

namespace Game {

/// Pauses and resumes the game through the time scale. Every scene starts unpaused at normal speed.
class GameSystem final : public ComponentSingleton<GameSystem> {
public:
    void PauseGame();
    void ResumeGame();
    bool IsPause() const { return m_IsPause; }

    void SetTimeScale(float scale) { Time::SetScale(scale); }
    void SetFrameRate(int framesPerSecond) { Time::SetTargetFrameRate(framesPerSecond); }
    void InitSystem();

    void OnAppPause(bool paused) override { onApplicationPause(paused); }

    Event<bool> onApplicationPause;
    Event<> onPauseGame;
    Event<> onResumeGame;

private:
    void OnInit() override;
    void OnBeforeLoadScene(SceneType willLoadScene);

    bool m_IsPause = false;
};

} // namespace Game
