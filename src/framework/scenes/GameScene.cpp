#include "framework/scenes/GameScene.h"

#include "framework/scenes/SceneMgr.h"

namespace Game {

Ref<GameListener> GameScene::CurrentListener() {
    const Ref<GameScene> scene = SceneMgr::Instance()->currentScene().As<GameScene>();
    return scene ? scene->gameListener() : nullptr;
}

} // namespace Game
