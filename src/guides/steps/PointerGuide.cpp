#include "guides/steps/PointerGuide.h"

#include "match/listeners/GameListener.h"

namespace Game {

void ButtonGuide::ShowContent() {
    // Whether to wait is settled at the first showing; the others follow a change of the screen's size.
    if (!m_Button) {
        m_Button = GamePlayWindow()->Require(m_ButtonPath);
        m_IsWaiting = !m_Button->IsActiveInHierarchy();
    }
    if (!m_IsWaiting) {
        ShowBubble(ArrowDir::Left, m_Button->Position(), kBesideButton);
    }
}

void ButtonGuide::OnUpdate() {
    PointerGuide::OnUpdate();
    if (m_IsWaiting && m_Button && m_Button->IsActiveInHierarchy()) {
        m_IsWaiting = false;
        ShowContent();
    }
}

void ButtonGuide::OnAnyPress() {
    if (!m_IsWaiting) {
        Finish();
    }
}

void SpinLessonGuide::StartGuide() {
    GameListener::SetCueControlEnabel(false);
    BaseGuide::StartGuide();
}

void SpinLessonGuide::ShowContent() {
    ShowBubble(ArrowDir::Left, BallUIPosition(m_BallId), kBesideBall);
    SetCue();
}

void SpinLessonGuide::OnAnyPress() {
    if (IsContentShown()) {
        Finish();
    }
}

} // namespace Game
