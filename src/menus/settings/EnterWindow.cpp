/*
 * Copies the texts of EnterUIData messages into two labels. The listener is added only after both
 * labels are found, because the handler writes to them straight away.
 */
#include "menus/settings/EnterWindow.h"

#include "framework/messages/MessageCenter.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

UI_WINDOW(EnterWindow, "UI/Prefabs/Panel_Enter");

void EnterWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Normal;
}

void EnterWindow::OnInit() {
    m_LB_Des = Require<Label>("Anchor_Bottom/des");
    m_LB_Version = Require<Label>("Anchor_BottomRight/version");
    MessageCenter::Instance()->AddListener(MessageType::EnterUIData, {this, &EnterWindow::OnEnterUIDataMsg});
}

void EnterWindow::OnShow(const ShowData& /*showData*/) {
    // The message handler changes only the text, so the labels stay inactive when new values
    // arrive.
    m_LB_Des->sceneObject()->SetActive(false);
    m_LB_Version->sceneObject()->SetActive(false);
}

void EnterWindow::OnEnterUIDataMsg(const MessageEvent& message) {
    // Either key may be missing, and its label then keeps its former text.
    if (message.ContainsKey("des")) {
        SetDescription(message.Get<std::string>("des").value_or(""));
    }
    if (message.ContainsKey("version")) {
        SetVersion(message.Get<std::string>("version").value_or(""));
    }
}

} // namespace Game
