/*
 * Runs the pause menu: opening it pauses the game where the mode allows, and closing it resumes.
 * Choosing to quit or reset instead closes the menu, keeps the pause and passes it to the
 * listener's question, so the game does not move in between.
 */
#include "match/pause/GameMenuWindow.h"

#include "data/GlobalData.h"
#include "framework/loop/GameSystem.h"
#include "framework/scenes/GameScene.h"
#include "framework/sound/SoundHelper.h"
#include "match/listeners/GameListener.h"
#include "ui/core/controls/SoundSwitches.h"
#include "ui/core/windows/UIManager.h"

#include <algorithm>

namespace Game {

UI_WINDOW(GameMenuWindow, "UI/Prefabs/Panel_GameMenu");
UI_WINDOW(GameMenuMultiWindow, "UI/Prefabs/Panel_GameMenuMulti");

// The virtual `ShouldPauseGame` is asked of the open menu, so a multiplayer menu that does not
// pause is not counted. Other kinds of window fail the cast and are skipped.
bool GameMenuWindow::IsHoldingPause() {
    return std::ranges::any_of(UIManager::Instance()->GetAllShownWindows(),
                               [](const Ref<BaseWindow>& window) {
                                   const Ref<GameMenuWindow> menu = window.As<GameMenuWindow>();
                                   return menu && menu->ShouldPauseGame();
                               });
}

void GameMenuWindow::OnInit() {
    SoundSwitches::Connect(Require("bg/switch_music"), Require("bg/switch_sound"));
}

void GameMenuWindow::OnBeforeShow(const ShowData& /*showData*/) {
    SoundSwitches::Refresh(Require("bg/switch_music"), Require("bg/switch_sound"));
    // A menu that does not pause leaves the flag as it was; resuming a game that runs changes nothing.
    if (ShouldPauseGame()) {
        GameSystem::Instance()->PauseGame();
        m_ShouldResumeGameWhenHide = true;
    }
}

void GameMenuWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& button = clicked->Name();
    if (button == "btn_playon") {
        SoundHelper::CloseWindow();
        Hide();
    } else if (button == "btn_quit" || button == "btn_reset") {
        // The pause carries over into the question, which lifts it.
        m_ShouldResumeGameWhenHide = false;
        // Has to come after the flag is cleared, because `OnAfterHide` reads it and would
        // otherwise resume the game beneath the question.
        Hide(false);
        const auto ask = button == "btn_quit" ? &GameListener::AskLeaveGame : &GameListener::AskResetGame;
        // The call through the member pointer is virtual and reaches the mode's own listener. The
        // last argument tells the question whether it has a pause to lift.
        std::invoke(ask, *GameScene::CurrentListener(), true, ShouldPauseGame());
        SoundHelper::OpenWindow();
    }
}

void GameMenuWindow::OnAfterHide() {
    if (m_ShouldResumeGameWhenHide) {
        GameSystem::Instance()->ResumeGame();
    }
}

bool GameMenuMultiWindow::ShouldPauseGame() const {
    return GlobalData::Get().playMode != GameMode::PlayWithNetPlayer;
}

} // namespace Game
