/*
 * Declares a popup that sets its text before it is shown and then resets the scroll view.
 */
#pragma once

#include "ui/core/windows/PopupWindow.h"
#include "widgets/Label.h"
#include "widgets/scroll/ScrollView.h"

namespace Game {

/// The rules, in a scroll view.
class RuleWindow final : public PopupWindow {
public:
    RuleWindow() : PopupWindow(UIWindowType::Popup) {}

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& /*showData*/) override { ShowRule(); }
    // Done here and not in OnBeforeShow, so the text is already in place when the position is
    // reset.
    void OnShow(const ShowData& /*showData*/) override { m_ScrollView->ResetPosition(); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void ShowRule();

    Ref<ScrollView> m_ScrollView;
    Ref<Label> m_LB_Rule;
};

} // namespace Game
