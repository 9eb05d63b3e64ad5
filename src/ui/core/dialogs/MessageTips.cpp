/*
 * Shows, hides and preloads the toast window through UIManager, passing the text and its timings
 * straight to that window.
 */
#include "ui/core/dialogs/MessageTips.h"

#include "ui/core/dialogs/GenericMessageTipsWindow.h"
#include "ui/core/windows/UIManager.h"

namespace Game::MessageTips {

void Show(std::string_view tips, MessageTipStyle style, float duration, float fadeInTime, float fadeOutTime) {
    // Without a window from the manager the tip is dropped silently.
    if (const auto window = UIManager::Instance()->ShowWindow<GenericMessageTipsWindow>()) {
        window->ShowTips(tips, style, duration, fadeInTime, fadeOutTime);
    }
}

void Hide() {
    UIManager::HideIfPresent<GenericMessageTipsWindow>();
}

void PreLoad() {
    UIManager::Instance()->PreLoadWindow<GenericMessageTipsWindow>();
}

} // namespace Game::MessageTips
