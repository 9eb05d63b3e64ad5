/*
 * Shows both sides of a local match and starts it in the mode that the window was opened with.
 */
#include "match/versus/GameMatchWindow.h"

#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"

namespace Game {

UI_WINDOW(GameMatchWindow, "UI/Prefabs/Panel_GameMatch");

void GameMatchWindow::OnInit() {
    m_LeftRole = Require("role_1")->AddComponent<VersusRole>();
    m_RightRole = Require("role_2")->AddComponent<VersusRole>();
}

void GameMatchWindow::OnBeforeShow(const ShowData& showData) {
    MatchSetUpWindow::OnBeforeShow(showData);
    if (showData) {
        // Without the item the mode of the last showing stays in force, at first PlayAlone.
        m_GameMode = showData->Get<GameMode>("mode").value_or(m_GameMode);
    }
    // In other modes the roles are left as they are, but StartMatch still starts the mode that was
    // set.
    if (m_GameMode == GameMode::PlayWithAI || m_GameMode == GameMode::PlayWithPlayer) {
        m_LeftRole->SetInfo(RoleLook::OfPlayer());
        m_RightRole->SetInfo(RoleLook::OfOpponent(m_GameMode));
    }
}

void GameMatchWindow::StartMatch() {
    SoundHelper::OkButton();
    GameHelper::StartGameWithGameMode(m_GameMode);
}

} // namespace Game
