/*
 * Carries the name of the next scene from a static setter to the loading scene, which loads it
 * after its first frame and sends the progress on as messages. Without a name, it loads nothing.
 */
#include "framework/scenes/loading/LoadingScene.h"

#include "framework/scenes/loading/SmoothProgress.h"

namespace Game {
namespace {

struct NextScene {
    std::optional<std::string> name;
};

} // namespace

void LoadingScene::SetNextScene(std::string sceneName) {
    PerRun<NextScene>().name = std::move(sceneName);
}

void LoadingScene::SendProgressMessage(float progress) {
    SendLoadingProgress(this, progress);
}

void LoadingScene::OnFirstFrame() {
    BaseScene::OnFirstFrame();
    if (const std::optional<std::string>& next = PerRun<NextScene>().name) {
        StartRoutine(LoadNextScene(*next));
    }
}

void LoadingScene::OnDestroyed() {
    BaseScene::OnDestroyed();
    // Forgets the name, so that a later loading scene doesn't load it again.
    PerRun<NextScene>().name.reset();
}

Routine LoadingScene::LoadNextScene(std::string sceneName) {
    co_await EndOfFrame();
    // `MoveNext` multiplies by the same factor, so the bar moves 0.016 a frame.
    constexpr float kSmoothStep = SmoothProgress::kFrameStep / SmoothProgress::smoothMultiplier;
    Routine load =
        LoadSceneSmoothly(sceneName, kSmoothStep, [this](float shown) { SendProgressMessage(shown); });
    co_await load;
}

} // namespace Game
