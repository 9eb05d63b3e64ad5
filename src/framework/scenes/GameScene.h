#pragma once

#include "framework/scenes/BaseScene.h"

namespace Game {

class GameListener;
class GameNetworkChecker;

/// A match of any mode: it makes the listener and the watchdog, shows the display and starts the game.
class GameScene final : public BaseScene {
public:
    /// The listener of the running match; null outside the game scene.
    static Ref<GameListener> CurrentListener();

    SceneType GetSceneType() const override { return SceneType::Game; }
    const Ref<GameListener>& gameListener() const { return m_GameListener; }

    void OnCreated() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    void OnSceneStart(const std::optional<SceneContextData>& data) override;
    void OnAndroidBackDown() override;

    Ref<GameListener> m_GameListener;
    Ref<GameNetworkChecker> m_NetworkChecker; ///< The connection watchdog.
};

} // namespace Game
