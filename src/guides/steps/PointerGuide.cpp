#include "guides/steps/PointerGuide.h"

#include "match/listeners/GameListener.h"

namespace Game {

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
