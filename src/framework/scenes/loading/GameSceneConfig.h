#pragma once

#include "engine/render/RenderSettings.h"
#include "framework/Prelude.h"

#include <list>

namespace Game {

/// One stage: its scenery and its surroundings.
struct GameSceneInfo : RenderSettings {
    void ApplySettings() const { RenderSettings::Current() = *this; }

    std::string stageIdName;
    int stageId = 0;
    Ref<SceneObject> sceneTemplate;
};

/// The settings of the stages. A pointer to an entry is good until that entry is removed.
class GameSceneConfig {
public:
    static constexpr std::string_view pathInResources = "Config/GameSceneConfig";
    static constexpr std::string_view pathInAssetDatabase = "assets/Config/GameSceneConfig.xml";

    /// Null for an unknown stage.
    GameSceneInfo* GetSceneData(int stageId);
    std::vector<int> GetAllStageId() const;
    int GetStageCount() const { return static_cast<int>(sceneSettingDatas.size()); }
    bool ContainsStage(int stageId) const;

    /// Null for a negative id or one that is taken.
    GameSceneInfo* CreateScene(int stageId);
    bool RemoveScene(int stageId);

    std::list<GameSceneInfo> sceneSettingDatas;
};

} // namespace Game
