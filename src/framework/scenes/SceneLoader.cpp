/*
 * Switches scenes by type or name and carries the data meant for the next one. Each switch tells
 * the listeners, clears the resource cache and stores the data before any scene is loaded. It then
 * goes straight to the target or by way of the loading scene, where either a registered loader
 * does the work or the loading scene is told which scene follows. The table of scenes, the loader
 * flag and the waiting data live in one state object.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/core/Scenes.h"
#include "framework/messages/MessageEvent.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/loading/BaseLoader.h"
#include "framework/scenes/loading/LoadingScene.h"
#include "ui/core/dialogs/LoadingPage.h"

#include <algorithm>

namespace Game::SceneLoader {
namespace {

struct SceneLoadInfo {
    SceneType type;
    std::string_view sceneName;
    std::shared_ptr<ILoader> loader;
};

struct State {
    // Rows are found by the numeric value of their type, so their order must match the enum:
    // Lobby, in the third row, has to be 2.
    std::array<SceneLoadInfo, 4> scenes{{
        {SceneType::Loading, "_Loading"},
        {SceneType::Enter, "Enter"},
        {SceneType::Lobby, "Lobby"},
        {SceneType::Game, "GamePlay"},
    }};
    bool isLoaderLoading = false;
    Event<SceneType> onBeforeLoadScene;
    std::optional<SceneContextData> sceneContextData;
};

SceneLoadInfo& InfoOf(SceneType sceneType) {
    return PerRun<State>().scenes.at(static_cast<std::size_t>(sceneType));
}

void LoadSceneAsync(const SceneLoadInfo& info, const std::any& loadingParam, Action onComplete) {
    LoadingPage::Open();
    Scenes::Load(std::string(GetSceneName(SceneType::Loading)));
    if (!info.loader) {
        LoadingScene::SetNextScene(std::string(info.sceneName));
        return;
    }
    // Set before the loader is called, because one that completes at once would otherwise have its
    // reset overwritten and leave the flag on.
    PerRun<State>().isLoaderLoading = true;
    info.loader->LoadAsync(loadingParam, [onComplete = std::move(onComplete)] {
        // Cleared before the message goes out: scenes already listening start on the message, and
        // one whose first frame is still to come sees no loader at work and starts by itself.
        PerRun<State>().isLoaderLoading = false;
        MessageEvent::SendMsg(MessageType::OnSceneLoaderCompleted);
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace

std::string_view GetSceneName(SceneType sceneType) {
    return InfoOf(sceneType).sceneName;
}

void LoadScene(SceneType sceneType, bool useLoadingPage, const std::any& loadingParam, Action onComplete) {
    LoadSceneWithData(sceneType, std::nullopt, useLoadingPage, loadingParam, std::move(onComplete));
}

void LoadScene(std::string_view sceneName, bool useLoadingPage, const std::any& loadingParam,
               Action onComplete) {
    const auto& scenes = PerRun<State>().scenes;
    const auto found = std::ranges::find(scenes, sceneName, &SceneLoadInfo::sceneName);
    // An unknown name stops here, before the cache or the waiting data is touched.
    if (found == scenes.end()) {
        Log::Error("load scene failed, the name of scene don't exist! sceneName = {0}", sceneName);
        return;
    }
    LoadScene(found->type, useLoadingPage, loadingParam, std::move(onComplete));
}

void LoadSceneWithData(SceneType sceneType, std::optional<SceneContextData> data, bool useLoadingPage,
                       const std::any& loadingParam, Action onComplete) {
    onBeforeLoadScene()(sceneType);
    ResourceManager::Instance()->Clear();
    // Assigned even when there is no data, so that leftovers of an earlier switch do not reach
    // this scene.
    sceneContextData() = std::move(data);
    if (useLoadingPage) {
        LoadSceneAsync(InfoOf(sceneType), loadingParam, std::move(onComplete));
    } else {
        Scenes::Load(std::string(GetSceneName(sceneType)));
    }
}

void SetLoader(SceneType sceneType, std::shared_ptr<ILoader> loader) {
    InfoOf(sceneType).loader = std::move(loader);
}

bool IsLoaderLoading() {
    return PerRun<State>().isLoaderLoading;
}

Event<SceneType>& onBeforeLoadScene() {
    return PerRun<State>().onBeforeLoadScene;
}

std::optional<SceneContextData>& sceneContextData() {
    return PerRun<State>().sceneContextData;
}

} // namespace Game::SceneLoader
