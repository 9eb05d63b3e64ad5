#pragma once

#include "framework/scenes/BaseScene.h"

namespace Game {

/// Opens the menus that the previous scene asked for, and switches the music with the level list.
class LobbyScene final : public BaseScene {
public:
    /// What opens on arrival; it travels in `SceneContextData::data`.
    enum class ShowType { Normal, LevelList, GameMatch, GameMatchNet };

    /// The hand-over data that asks for `showType`.
    static SceneContextData DataFor(ShowType showType) { return SceneContextData("", showType); }

    SceneType GetSceneType() const override { return SceneType::Lobby; }
    void OnCreated() override;

private:
    void OnSceneStart(const std::optional<SceneContextData>& data) override;
};

} // namespace Game
