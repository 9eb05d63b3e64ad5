#pragma once

#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/windows/PopupWindow.h"

namespace Game {

/// The window behind `MessageBox`. It reads a `MessageBoxContent` from the item "contentData".
class GenericMessageBoxWindow final : public PopupWindow {
public:
    enum class CloseType { None, OK, Cancel, Close };
    /// What the box shows, as flags.
    enum Style : int { None = 0, HasTitle = 1, HasOkBtn = 2, HasCancelBtn = 4, HasCloseBtn = 8 };

    GenericMessageBoxWindow() : PopupWindow(UIWindowType::Top2) {}

    /// Closes the box as that button would, but without the button's immediate action.
    void CloseSelf(CloseType closeType);

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnAfterHide() override;

    bool Has(Style part) const { return (m_Style & part) != 0; }
    void LayoutContent();
    void Place(const Ref<SceneObject>& part, std::string_view anchorName);
    void Press(const Action& immediateAction, CloseType closeType);
    Action LaterAction() const;

    // These move between their anchors, so they cannot be found by path later.
    Ref<SceneObject> m_ContentRoot;
    Ref<SceneObject> m_Btn_Ok;
    Ref<SceneObject> m_Btn_Cancel;

    MessageBoxContent m_Content;
    CloseType m_CloseType = CloseType::None;
    int m_Style = None;
};

} // namespace Game
