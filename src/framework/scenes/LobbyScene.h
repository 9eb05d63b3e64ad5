#pragma once

#include "framework/scenes/BaseScene.h"

namespace Game {

class BaseWindow;

/// Opens the menus that the previous scene asked for, and switches the music with the level list.
class LobbyScene final : public BaseScene {
public:
    /// What opens on arrival; it travels in `SceneContextData::data`.
    enum class ShowType { Normal, LevelList, GameMatch, GameMatchNet };

    /// The hand-over data that asks for `showType`.
    static SceneContextData DataFor(ShowType showType) { return SceneContextData("", showType); }

    SceneType GetSceneType() const override { return SceneType::Lobby; }
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSceneStart(const std::optional<SceneContextData>& data) override;
    /// The level list has music of its own.
    void OnWindowShow(const Ref<BaseWindow>& window);
    void OnWindowHide(const Ref<BaseWindow>& window);
    void OnWindowDestroy(const Ref<BaseWindow>& window);
};

} // namespace Game
