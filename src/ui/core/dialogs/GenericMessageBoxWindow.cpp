/*
 * Runs a message box from the content handed over at each showing. The content's title and actions
 * decide which parts appear, and these decide where the parts sit. A click runs the button's
 * immediate action and then closes the box, remembering which button it was. Once the box is
 * hidden, that button's later action runs.
 */
#include "ui/core/dialogs/GenericMessageBoxWindow.h"

#include "framework/sound/SoundHelper.h"
#include "widgets/Label.h"

namespace Game {

UI_WINDOW(GenericMessageBoxWindow, "UI/Prefabs/_Generic/Panel_MessageBox");

void GenericMessageBoxWindow::CloseSelf(CloseType closeType) {
    // Without automatic closing the box stays open and no button is recorded, so a press runs only
    // the immediate action.
    if (m_Content.autoCloseWhenClickButton) {
        m_CloseType = closeType;
        Hide(m_Content.closeAnimate);
    }
}

void GenericMessageBoxWindow::OnInitProperty(UIWindowProperty& property) {
    PopupWindow::OnInitProperty(property);
    // The window outlives a hide, so whatever one showing sets must be set anew by the next.
    property.dontDestroy = true;
}

void GenericMessageBoxWindow::OnInit() {
    m_ContentRoot = Require("bg/bg_content");
    m_Btn_Ok = Require("bg/btn_ok");
    m_Btn_Cancel = Require("bg/btn_cancel");
}

void GenericMessageBoxWindow::OnBeforeShow(const ShowData& showData) {
    // Without show data, or without the item, the box falls back to default content.
    m_Content = (showData ? showData->Get<MessageBoxContent>("contentData") : std::nullopt)
                    .value_or(MessageBoxContent());
    // Clears the last showing's button, so a box that is hidden without one runs no later action.
    m_CloseType = CloseType::None;
    // Either kind of action is enough to show its button. A title with only an immediate OK action
    // gives 1 | 2 = 3; a later cancel action as well makes it 7.
    m_Style = (m_Content.title ? HasTitle : None) |
              (m_Content.onOkClick || m_Content.onOkClick_later ? HasOkBtn : None) |
              (m_Content.onCancelClick || m_Content.onCancelClick_later ? HasCancelBtn : None) |
              (m_Content.onCloseClick || m_Content.onCloseClick_later ? HasCloseBtn : None);

    Require<Label>("bg/label_title")->SetText(m_Content.title.value_or(""));
    m_ContentRoot->Require<Label>("label_content")->SetText(m_Content.content);
    m_Btn_Ok->Require<Label>("Label")->SetText(m_Content.okText);
    m_Btn_Cancel->Require<Label>("Label")->SetText(m_Content.cancelText);
    LayoutContent();
}

void GenericMessageBoxWindow::LayoutContent() {
    const bool hasOk = Has(HasOkBtn);
    const bool hasCancel = Has(HasCancelBtn);
    Require("bg/label_title")->SetActive(Has(HasTitle));
    Require("bg/sp_close")->SetActive(Has(HasCloseBtn));
    m_Btn_Ok->SetActive(hasOk);
    m_Btn_Cancel->SetActive(hasCancel);

    // The content and both buttons are placed at every showing, since the last one may have left
    // them on other anchors. With style 3 the OK button is centred; with 7 it goes right and
    // Cancel left.
    Place(m_ContentRoot, Has(HasTitle) ? "pos_content_has_title" : "pos_content_no_title");
    Place(m_Btn_Ok, hasCancel ? "pos_btn_right" : "pos_btn_center");
    Place(m_Btn_Cancel, hasOk ? "pos_btn_left" : "pos_btn_center");
}

void GenericMessageBoxWindow::Place(const Ref<SceneObject>& part, std::string_view anchorName) {
    part->SetParent(Require("bg/pos")->Require(anchorName));
    // Zero in the new parent's space puts the part right on the anchor.
    part->SetLocalPosition(Vec3(0));
}

// Buttons are told apart by object name alone, so renaming one in the template cuts it off from
// its action. Other names do nothing.
void GenericMessageBoxWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_ok") {
        Press(m_Content.onOkClick, CloseType::OK);
        SoundHelper::OkButton();
    } else if (clicked->Name() == "btn_cancel") {
        Press(m_Content.onCancelClick, CloseType::Cancel);
        SoundHelper::CancelButton();
    } else if (clicked->Name() == "btn_close") {
        Press(m_Content.onCloseClick, CloseType::Close);
        SoundHelper::CloseWindow();
    }
}

void GenericMessageBoxWindow::Press(const Action& immediateAction, CloseType closeType) {
    // A copy, since the action may hide the box and so drop the content that holds it.
    if (const Action action = immediateAction) {
        action();
    }
    CloseSelf(closeType);
}

Action GenericMessageBoxWindow::LaterAction() const {
    switch (m_CloseType) {
    case CloseType::OK:
        return m_Content.onOkClick_later;
    case CloseType::Cancel:
        return m_Content.onCancelClick_later;
    case CloseType::Close:
        return m_Content.onCloseClick_later;
    // None ends here: the box was hidden without a recorded button.
    default:
        return nullptr;
    }
}

void GenericMessageBoxWindow::OnAfterHide() {
    // The action may open the next box, whose content must not be wiped afterwards.
    const Action later = LaterAction();
    // Also lets go of the callbacks, and of whatever they hold, while the window waits for its
    // next use.
    m_Content = {};
    if (later) {
        later();
    }
}

} // namespace Game
