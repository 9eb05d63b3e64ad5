/*
 * Shows one short text at a time and takes it through fading in, showing, fading out and hiding. A
 * new text replaces the current one at once, with its own times and place. Each update adds to the
 * time in the current state, and entering a state restarts that clock and sets the alpha it begins
 * with.
 */
#include "ui/core/dialogs/GenericMessageTipsWindow.h"

namespace Game {
namespace {

// Keeps the division defined for a fade time of 0, which then ends almost at once.
constexpr float kShortestFade = 0.0001F;
constexpr Vec2 kPadding{88, 40};

} // namespace

UI_WINDOW(GenericMessageTipsWindow, "UI/Prefabs/_Generic/Panel_MessageTips");

void GenericMessageTipsWindow::ShowTips(std::string_view tips, MessageTipStyle style, float duration,
                                        float fadeInTime, float fateOutTime) {
    const bool isAtTop = style == MessageTipStyle::Middle;
    m_TipsLabel->SetText(tips);
    // A text of 200 x 30 gets a background of 288 x 70. The text must be set first, since its size
    // is read here.
    m_TipsBg->SetSize(m_TipsLabel->Size() + kPadding);

    // It grows away from the edge of the screen that it hangs on.
    const Vec2 pivot = isAtTop ? Vec2(0.5F, 1) : Vec2(1, 0);
    m_TipsBg->SetPivot(pivot);
    m_TipsLabel->UpdateAnchors();
    m_TipsBg->sceneObject()->SetParent(
        Require(isAtTop ? "Anchor_TopCenter/pos_tip" : "Anchor_BottomRight/pos_tip"));
    m_TipsBg->transform()->SetLocalPosition(Vec3(0));

    // The duration covers only the time at full strength: 2 seconds with fades of 0.2 and 0.3 last
    // about 2.5 in all.
    m_LifeTime = duration;
    m_FadeInTime = fadeInTime;
    m_FadeOutTime = fateOutTime;
    // A text that replaces a visible one appears at full strength without fading in again. One
    // that arrives during a fade-in starts that fade afresh.
    const bool wasReadable = m_ShowState == ShowState::Show || m_ShowState == ShowState::FadeOut;
    Enter(wasReadable ? ShowState::Show : ShowState::FadeIn);
}

void GenericMessageTipsWindow::OnInitProperty(UIWindowProperty& property) {
    property = {.windowType = UIWindowType::Top, .dontDestroy = true};
}

void GenericMessageTipsWindow::OnInit() {
    m_TipsBg = Require<Widget>("Anchor_BottomRight/pos_tip/bg_tip");
    m_TipsLabel = m_TipsBg->Require<Label>("label_tip");
    // Starts hidden, so the first text fades in.
    Enter(ShowState::Hide);
}

void GenericMessageTipsWindow::OnUpdate() {
    m_TimeInState += Time::RealDelta();
    if (m_ShowState == ShowState::FadeIn) {
        m_TipsBg->SetAlpha(Progress(m_FadeInTime));
        if (Progress(m_FadeInTime) >= 1) {
            Enter(ShowState::Show);
        }
    } else if (m_ShowState == ShowState::Show && m_TimeInState >= m_LifeTime) {
        Enter(ShowState::FadeOut);
    } else if (m_ShowState == ShowState::FadeOut) {
        m_TipsBg->SetAlpha(1 - Progress(m_FadeOutTime));
        if (Progress(m_FadeOutTime) >= 1) {
            // Hiding the window leads to the Hide state through OnAfterHide, so the next text
            // fades in again.
            Hide();
        }
    }
}

void GenericMessageTipsWindow::Enter(ShowState state) {
    m_ShowState = state;
    m_TimeInState = 0;
    // A fade-out also begins at 1, and the updates then lower it.
    m_TipsBg->SetAlpha(state == ShowState::FadeIn ? 0 : 1);
    m_TipsBg->sceneObject()->SetActive(state != ShowState::Hide);
}

float GenericMessageTipsWindow::Progress(float seconds) const {
    return Clamp01(m_TimeInState / std::max(kShortestFade, seconds));
}

} // namespace Game
