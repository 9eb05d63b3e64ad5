/*
 * Runs questions with two buttons. Showing one lets the derived window fill in its text and stores
 * the two actions; a click is matched by button name and runs the stored action; hiding clears
 * both.
 */
#include "match/pause/Confirmations.h"

#include "framework/sound/SoundHelper.h"
#include "widgets/Label.h"

namespace Game {

UI_WINDOW(GoBackToLastRoundWindow, "UI/Prefabs/Panel_GoBackToLastRound");
UI_WINDOW(Quit_or_Reset_RemindWindow, "UI/Prefabs/Panel_Quit_or_Reset_Remind");

// Without show data the question and the actions stay as they are.
void ConfirmationWindow::OnBeforeShow(const ShowData& showData) {
    if (showData) {
        ShowQuestion(*showData);
        m_OnOk = showData->GetAction("ok");
        m_OnCancel = showData->GetAction("no");
    }
}

void ConfirmationWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (!HasQuestion()) {
        return;
    }
    // Each runs as a copy, since it may hide the window and so drop the action.
    if (clicked->Name() == m_OkButton && m_OnOk) {
        SoundHelper::OkButton();
        std::invoke(Action(m_OnOk));
    } else if (clicked->Name() == m_CancelButton && m_OnCancel) {
        SoundHelper::CancelButton();
        std::invoke(Action(m_OnCancel));
    }
}

// Releases whatever the actions captured, and leaves the buttons without effect until new ones are
// set.
void ConfirmationWindow::OnAfterHide() {
    m_OnOk = nullptr;
    m_OnCancel = nullptr;
}

void GoBackToLastRoundWindow::ShowQuestion(const UIWindowContextData& showData) {
    // The price is required: `value()` throws if there is none.
    Require<Label>("bg/btn_ok/label_coin_cost")->SetText(std::to_string(showData.Get<int>("coin").value()));
}

void Quit_or_Reset_RemindWindow::ShowQuestion(const UIWindowContextData& showData) {
    const std::optional<std::string> type = showData.Get<std::string>("type");
    // An unknown or absent type keeps the previous question, or none.
    if (type == "quit" || type == "reset") {
        m_AsksToReset = type == "reset";
        Require("Bg_Quit")->SetActive(!*m_AsksToReset);
        Require("Bg_Reset")->SetActive(*m_AsksToReset);
    }
}

} // namespace Game
