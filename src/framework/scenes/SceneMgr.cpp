/*
 * Builds the object that runs a scene from the name of the active one. When a `SceneDriver` is
 * created, it passes that name to the manager, which finds the factory registered for it in
 * `OnInit`, lets the scene object adopt what the factory makes, and binds the two. When the driver
 * is destroyed, the current scene is cleared.
 */
#include "framework/scenes/SceneMgr.h"

#include "engine/core/Scenes.h"
#include "framework/scenes/EnterScene.h"
#include "framework/scenes/GameScene.h"
#include "framework/scenes/LobbyScene.h"
#include "framework/scenes/loading/LoadingScene.h"

namespace Game {

ENGINE_COMPONENT(SceneDriver);

void SceneMgr::OnInit() {
    RegisterScene<LoadingScene>(SceneLoader::GetSceneName(SceneType::Loading));
    RegisterScene<EnterScene>(SceneLoader::GetSceneName(SceneType::Enter));
    RegisterScene<LobbyScene>(SceneLoader::GetSceneName(SceneType::Lobby));
    RegisterScene<GameScene>(SceneLoader::GetSceneName(SceneType::Game));
}

SceneMgr::SceneClass SceneMgr::GetScene(std::string_view sceneName) const {
    const auto found = m_ScenesDic.find(sceneName);
    return found != m_ScenesDic.end() ? found->second : nullptr;
}

void SceneMgr::InternalCall_AwakeScene(const std::string& sceneName, const Ref<SceneObject>& object) {
    const SceneClass create = GetScene(sceneName);
    if (create == nullptr) {
        // An unregistered name leaves `m_CurrentScene` as it was.
        Log::Error("the scene did not register! sceneName = {0}", sceneName);
        return;
    }
    // `Adopt` takes over the `unique_ptr`, so the manager keeps just the reference it returns.
    m_CurrentScene = object->Adopt(create());
    m_CurrentScene->Bind(object);
}

const std::string& SceneDriver::GetCurrentSceneName() {
    return Scenes::ActiveName();
}

void SceneDriver::CallAwakeScene(const std::string& sceneName) {
    SceneMgr::Instance()->InternalCall_AwakeScene(sceneName, sceneObject());
}

void SceneDriver::CallDestroyScene() {
    SceneMgr::Instance()->InternalCall_DestroyScene();
}

} // namespace Game
