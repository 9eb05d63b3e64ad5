/*
 * Runs a dialog of three panels: the question leads to the mail panel on "no" and to the rating
 * panel on "yes". Confirming there closes the window and hands over to GameHelper.
 * m_CurrentPanelState decides both how a button name is read and which panel the enter and exit
 * animations scale, so it has to match the panel on screen.
 */
#include "menus/settings/CommentRemindWindow.h"

#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr float kScaleSeconds = 0.25F;

} // namespace

UI_WINDOW(CommentRemindWindow, "UI/Prefabs/Panel_CommentRemind");

void CommentRemindWindow::EnterAnimation(const ShowData& /*showData*/, Action onComplete) {
    ShowOrHidePanel(m_CurrentPanelState, true, true, onComplete);
}

void CommentRemindWindow::ExitAnimation(Action onComplete) {
    ShowOrHidePanel(m_CurrentPanelState, false, true, onComplete);
}

void CommentRemindWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Popup;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void CommentRemindWindow::OnInit() {
    m_Bg_Ask = Require("panel_ask/bg");
    m_Bg_Email = Require("panel_email/bg");
    m_Bg_Comment = Require("panel_comment/bg");
}

void CommentRemindWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& name = clicked->Name();
    // While the question is up, OnAnswer gets every click and reacts to btn_no and btn_yes only,
    // so btn_close has no effect here.
    if (m_CurrentPanelState == PanelState::Ask) {
        OnAnswer(name);
    } else if (name == "btn_close") {
        SoundHelper::CloseWindow();
        Close();
    } else if (m_CurrentPanelState == PanelState::Email && name == "btn_ok") {
        SoundHelper::OkButton();
        Close();
        GameHelper::GotoEmail_ContactUs();
    } else if (m_CurrentPanelState == PanelState::Comment && name == "btn_yes") {
        SoundHelper::OkButton();
        Close();
        GameHelper::GotoComment();
    }
}

void CommentRemindWindow::OnAnswer(std::string_view button) {
    if (button == "btn_no") {
        SoundHelper::CancelButton();
        SwitchTo(PanelState::Email);
    } else if (button == "btn_yes") {
        SoundHelper::OkButton();
        SwitchTo(PanelState::Comment);
    }
}

void CommentRemindWindow::SwitchTo(PanelState state) {
    // Both tweens run at the same time. The callbacks are empty lambdas, not a null Action,
    // because ShowOrHidePanel and TweenPanel call onFinish without a check.
    ShowOrHidePanel(m_CurrentPanelState, false, false, [] {});
    ShowOrHidePanel(state, true, true, [] {});
    m_CurrentPanelState = state;
}

void CommentRemindWindow::ShowOrHidePanel(PanelState state, bool isShow, bool animate,
                                          const Action& onFinish) {
    // The array follows the order of PanelState, so Email, with value 1, picks m_Bg_Email. A value
    // without an entry makes at() throw.
    const Ref<SceneObject> body =
        std::array{m_Bg_Ask, m_Bg_Email, m_Bg_Comment}.at(static_cast<std::size_t>(state));
    if (animate) {
        TweenPanel(body, isShow, onFinish);
    } else {
        body->SetActive(isShow);
        onFinish();
    }
}

void CommentRemindWindow::TweenPanel(const Ref<SceneObject>& body, bool isShow, const Action& onFinish) {
    if (isShow) {
        body->SetActive(true);
        body->SetLocalScale(Vec3(0));
        tween::Scale(body, Vec3(1), kScaleSeconds).SetEase(Ease::OutBack).OnComplete(this, onFinish);
        return;
    }
    tween::Scale(body, Vec3(0), kScaleSeconds).SetEase(Ease::InBack).OnComplete(this, [body, onFinish] {
        // The scale goes back to 1 before the panel is switched off, since the path without
        // animation only activates a panel and would otherwise show it at size 0.
        body->SetLocalScale(Vec3(1));
        body->SetActive(false);
        onFinish();
    });
}

} // namespace Game
