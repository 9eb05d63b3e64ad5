/*
 * Shows a single localised text in a scroll view, set anew before each showing.
 */
#include "menus/settings/RuleWindow.h"

#include "framework/localization/LocalizationAgent.h"
#include "framework/sound/SoundHelper.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

UI_WINDOW(RuleWindow, "UI/Prefabs/Panel_Rule");

void RuleWindow::OnInit() {
    m_ScrollView = Require<ScrollView>("bg/ScrollBg/Scroll View");
    m_LB_Rule = m_ScrollView->Require<Label>("label_rule");
}

void RuleWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_close") {
        SoundHelper::CloseWindow();
        Hide();
    }
}

void RuleWindow::ShowRule() {
    constexpr int kWordRules = 80;
    // The agent is given the number of a word instead of a finished text, so no wording is kept in
    // this code.
    LocalizationAgent::Of(m_LB_Rule)->SetText(kWordRules);
}

} // namespace Game
