/*
 * Takes a typed level number, stores it as the player's highest passed level and, in the lobby,
 * resets the two level list windows. Clicks are told apart by the object's name; the OK button
 * runs `Apply` and leaves the window open.
 */
#include "services/log/DebugSetLevelWindow.h"

#include "data/DataMgr.h"
#include "framework/scenes/SceneMgr.h"
#include "menus/levels/LevelListProp.h"
#include "menus/levels/LevelListWindow.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/TextInput.h"

namespace Game {

UI_WINDOW(DebugSetLevelWindow, "UI/Prefabs/_Debug/Panel_DebugTest");

void DebugSetLevelWindow::OnInitProperty(UIWindowProperty& property) {
    property = {.windowType = UIWindowType::Top2, .bgMaskMode = UIWindowBgMaskMode::Black};
}

void DebugSetLevelWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_close") {
        Close();
    } else if (clicked->Name() == "btn_ok") {
        Apply();
    }
}

void DebugSetLevelWindow::Apply() const {
    const std::optional<int> levelId = JsonFields::ParseNumber<int>(Require<TextInput>("bg/input")->Value());
    // Text that does not parse as an int changes nothing, neither the player's data nor the
    // windows.
    if (!levelId) {
        return;
    }
    Player().SetPlayerPassLvMax(*levelId);
    if (SceneMgr::Instance()->currentScene()->GetSceneType() == SceneType::Lobby) {
        UIManager::Instance()->ResetWindow<LevelListWindow>();
        UIManager::Instance()->ResetWindow<LevelListProp>();
    }
}

} // namespace Game
