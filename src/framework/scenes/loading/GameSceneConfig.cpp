/*
 * Finds, adds and removes stage entries by id, with a linear search through one list.
 * `CreateScene` keeps ids unique, but the list itself is public and can be filled without that
 * check.
 */
#include "framework/scenes/loading/GameSceneConfig.h"

#include <algorithm>

namespace Game {

GameSceneInfo* GameSceneConfig::GetSceneData(int stageId) {
    const auto found = std::ranges::find(sceneSettingDatas, stageId, &GameSceneInfo::stageId);
    return found != sceneSettingDatas.end() ? &*found : nullptr;
}

std::vector<int> GameSceneConfig::GetAllStageId() const {
    std::vector<int> ids;
    std::ranges::transform(sceneSettingDatas, std::back_inserter(ids), &GameSceneInfo::stageId);
    return ids;
}

bool GameSceneConfig::ContainsStage(int stageId) const {
    return std::ranges::count(sceneSettingDatas, stageId, &GameSceneInfo::stageId) > 0;
}

GameSceneInfo* GameSceneConfig::CreateScene(int stageId) {
    if (stageId < 0 || ContainsStage(stageId)) {
        return nullptr;
    }
    // Adding to a `std::list` moves no entry, so pointers handed out earlier stay good.
    GameSceneInfo& stage = sceneSettingDatas.emplace_back();
    stage.stageId = stageId;
    return &stage;
}

bool GameSceneConfig::RemoveScene(int stageId) {
    // Erases every entry with this id, and is false if there was none.
    return std::erase_if(sceneSettingDatas,
                         [&](const GameSceneInfo& stage) { return stage.stageId == stageId; }) > 0;
}

} // namespace Game
