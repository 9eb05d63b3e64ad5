#include "framework/scenes/EnterScene.h"

#include "framework/loop/GameSystem.h"
#include "framework/loop/MainLoop.h"
#include "guides/GuideManager.h"

namespace Game {

void EnterScene::OnSceneStart(const std::optional<SceneContextData>& /*data*/) {
    MainLoop::Init();
    GameSystem::Instance()->Init();
    GuideManager::Instance()->Init();
    StartRoutine(CheckInitState());
}

Routine EnterScene::CheckInitState() {
    EnterGame();
    co_return;
}

Routine EnterScene::EnterGameRoutine() {
    co_await Seconds(1);
    co_await Seconds(0.5);
    SceneLoader::LoadScene(SceneType::Lobby);
}

} // namespace Game
