/*
 * Opens the lobby's menus according to the data handed over and keeps the music in step with them.
 * The scene listens to the window manager from its creation, which comes before the start, so a
 * level list opened by the start already switches the music through the show handler. Hiding or
 * destroying that list brings the lobby music back.
 */
#include "framework/scenes/LobbyScene.h"

#include "data/GlobalData.h"
#include "framework/sound/SoundDefine.h"
#include "match/versus/GameMatchNetWindow.h"
#include "match/versus/GameMatchWindow.h"
#include "menus/levels/LevelDetailWindow.h"
#include "menus/levels/LevelListProp.h"
#include "menus/levels/LevelListWindow.h"
#include "menus/lobby/LobbyWindow.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

void LobbyScene::OnCreated() {
    BaseScene::OnCreated();
    MessageBox::PreLoad();
    MessageTips::PreLoad();
    const Ref<UIManager> windows = UIManager::Instance();
    windows->PreLoadWindow<LevelListWindow>();
    windows->PreLoadWindow<LevelDetailWindow>();

    windows->onWindowShow.Add(this, &LobbyScene::OnWindowShow);
    windows->onWindowHide.Add(this, &LobbyScene::OnWindowHide);
    windows->onWindowDestroy.Add(this, &LobbyScene::OnWindowDestroy);
}

void LobbyScene::OnDestroyed() {
    BaseScene::OnDestroyed();
    // The listeners point at this scene and must go with it, unless the manager itself is already
    // gone.
    if (const Ref<UIManager> windows = UIManager::InstanceNotAutoCreate()) {
        windows->onWindowShow.Remove(this, &LobbyScene::OnWindowShow);
        windows->onWindowHide.Remove(this, &LobbyScene::OnWindowHide);
        windows->onWindowDestroy.Remove(this, &LobbyScene::OnWindowDestroy);
    }
}

void LobbyScene::OnWindowShow(const Ref<BaseWindow>& window) {
    if (window.As<LevelListWindow>()) {
        CrossFadeMusic(SoundDefine::BGM_LevelList);
    }
}

void LobbyScene::OnWindowHide(const Ref<BaseWindow>& window) {
    if (window.As<LevelListWindow>()) {
        CrossFadeMusic(SoundDefine::BGM_Lobby);
    }
}

void LobbyScene::OnWindowDestroy(const Ref<BaseWindow>& window) {
    // A list that is destroyed without being hidden must give the music back too.
    OnWindowHide(window);
}

void LobbyScene::OnSceneStart(const std::optional<SceneContextData>& data) {
    // The pointer form of any_cast gives null for a foreign type instead of throwing, so missing
    // or unrelated data opens the normal lobby.
    const ShowType* asked = data ? std::any_cast<ShowType>(&data->data) : nullptr;
    const ShowType showType = asked != nullptr ? *asked : ShowType::Normal;
    const Ref<UIManager> windows = UIManager::Instance();
    if (showType == ShowType::LevelList) {
        windows->ShowWindow<LevelListProp>();
        windows->ShowWindow<LevelListWindow>();
        // No music is started on this path, since showing the list has done it.
        return;
    }

    // Both match choices also get the lobby window, shown before their own.
    windows->ShowWindow<LobbyWindow>(UIWindowContextData("FirstEnter"));
    CrossFadeMusic(SoundDefine::BGM_Lobby);
    if (showType == ShowType::GameMatchNet) {
        windows->ShowWindow<GameMatchNetWindow>();
    } else if (showType == ShowType::GameMatch) {
        windows->ShowWindow<GameMatchWindow>(
            UIWindowContextData().With("mode", GlobalData::Get().PvPGuideMode));
    }
}

} // namespace Game
