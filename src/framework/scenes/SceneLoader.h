#pragma once

#include "framework/Prelude.h"
#include "framework/messages/BaseContextData.h"
#include "framework/scenes/SceneType.h"

namespace Game {

class ILoader;

/// What one scene hands to the next.
class SceneContextData : public BaseContextData {
public:
    using BaseContextData::BaseContextData;
};

/// The one way to change scenes. The change comes at the end of the frame, so the caller runs on in the old
/// scene. `loadingParam` and `onComplete` matter only to a scene that has a loader.
namespace SceneLoader {

std::string_view GetSceneName(SceneType sceneType);

void LoadScene(SceneType sceneType, bool useLoadingPage = false, const std::any& loadingParam = {},
               Action onComplete = nullptr);
void LoadScene(std::string_view sceneName, bool useLoadingPage = false, const std::any& loadingParam = {},
               Action onComplete = nullptr);
void LoadSceneWithData(SceneType sceneType, std::optional<SceneContextData> data, bool useLoadingPage = false,
                       const std::any& loadingParam = {}, Action onComplete = nullptr);

/// Gives a scene a loader, which then brings it in whenever the loading page is used.
void SetLoader(SceneType sceneType, std::shared_ptr<ILoader> loader);
bool IsLoaderLoading();

/// Raised with the scene that is about to be loaded.
Event<SceneType>& onBeforeLoadScene();

/// Set by every load, and taken by the next scene's start.
std::optional<SceneContextData>& sceneContextData();

} // namespace SceneLoader
} // namespace Game
