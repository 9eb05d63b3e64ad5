/*
 * Declares a popup that keeps its visible panel in one state field and supplies its own enter and
 * exit animations.
 */
#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

/// Asks whether the player likes the game, then for a rating or for a mail.
class CommentRemindWindow final : public BaseWindow, public IWindowAnimation {
public:
    // The values index the list of panel bodies in ShowOrHidePanel, so a new one needs its body at
    // the same place there.
    enum class PanelState { Ask, Email, Comment };

    void EnterAnimation(const ShowData& showData, Action onComplete) override;
    void ExitAnimation(Action onComplete) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    // Makes the next showing begin with the question again.
    void OnHide() override { m_CurrentPanelState = PanelState::Ask; }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    void OnAnswer(std::string_view button);
    void SwitchTo(PanelState state);
    // Without animation onFinish runs before the call returns, otherwise when the tween ends.
    void ShowOrHidePanel(PanelState state, bool isShow, bool animate, const Action& onFinish);
    void TweenPanel(const Ref<SceneObject>& body, bool isShow, const Action& onFinish);

    Ref<SceneObject> m_Bg_Ask;
    Ref<SceneObject> m_Bg_Email;
    Ref<SceneObject> m_Bg_Comment;
    PanelState m_CurrentPanelState = PanelState::Ask;
};

} // namespace Game
