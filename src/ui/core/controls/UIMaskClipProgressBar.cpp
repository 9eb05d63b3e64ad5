/*
 * Turns a progress value into the foreground's place on the line between two marks.
 */
#include "ui/core/controls/UIMaskClipProgressBar.h"

namespace Game {

ENGINE_COMPONENT(UIMaskClipProgressBar);

void UIMaskClipProgressBar::SetValue(float value) {
    if (value == m_ProgressValue) {
        return;
    }
    // The value is compared before it is clamped: after 1.5 the bar holds 1, and a second 1.5
    // merely places it there again.
    m_ProgressValue = Clamp01(value);
    ShowProgress();
}

void UIMaskClipProgressBar::ShowProgress() {
    if (foreground && progressStartPos && progressEndPos) {
        foreground->SetPosition(
            Lerp(progressStartPos->Position(), progressEndPos->Position(), m_ProgressValue));
    }
}

void UIMaskClipProgressBar::Describe(Fields& fields) {
    fields("foreground", foreground);
    fields("start", progressStartPos);
    fields("end", progressEndPos);
}

} // namespace Game
