#pragma once

#include "ui/core/windows/PopupWindow.h"

namespace Game {

/// A question with two buttons, which run the show data's actions "ok" and "no". It never hides itself: that
/// is for the actions to do.
class ConfirmationWindow : public PopupWindow {
protected:
    ConfirmationWindow(UIWindowType layer, std::string_view okButton, std::string_view cancelButton)
        : PopupWindow(layer), m_OkButton(okButton), m_CancelButton(cancelButton) {}

    virtual void ShowQuestion(const UIWindowContextData& showData) = 0;
    /// False while the window does not know yet what it asks; its buttons wait till then.
    virtual bool HasQuestion() const { return true; }

private:
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnAfterHide() override;

    std::string_view m_OkButton;
    std::string_view m_CancelButton;
    Action m_OnOk;
    Action m_OnCancel;
};

/// Offers to take the last shot back, for the price in the item "coin".
class GoBackToLastRoundWindow final : public ConfirmationWindow {
public:
    GoBackToLastRoundWindow() : ConfirmationWindow(UIWindowType::Popup, "btn_ok", "btn_no") {}

private:
    void ShowQuestion(const UIWindowContextData& showData) override;
};

/// Asks whether to leave the level or to start it again, as the item "type" says: "quit" or "reset".
class Quit_or_Reset_RemindWindow final : public ConfirmationWindow {
public:
    Quit_or_Reset_RemindWindow() : ConfirmationWindow(UIWindowType::Top2, "btn_quit", "btn_playon") {}

private:
    void ShowQuestion(const UIWindowContextData& showData) override;
    bool HasQuestion() const override { return m_AsksToReset.has_value(); }
    Ref<SceneObject> Body() const override {
        return Require(m_AsksToReset.value_or(false) ? "Bg_Reset" : "Bg_Quit");
    }

    std::optional<bool> m_AsksToReset;
};

} // namespace Game
