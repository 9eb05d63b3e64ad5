#pragma once

#include "framework/scenes/BaseScene.h"

namespace Game {

/// The scene behind the loading page. It brings in the next scene, if one was set.
class LoadingScene final : public BaseScene {
public:
    static void SetNextScene(std::string sceneName);

    SceneType GetSceneType() const override { return SceneType::Loading; }
    void SendProgressMessage(float progress);

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Routine LoadNextScene(std::string sceneName);
};

} // namespace Game
