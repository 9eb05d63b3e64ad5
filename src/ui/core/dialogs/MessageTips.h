#pragma once

#include <string_view>

namespace Game {

enum class MessageTipStyle {
    BottomRight = 0,
    Middle = 1, ///< At the top centre.
};

/// The toast: one text that fades in, stays and fades out, in real time. A new one replaces the last.
namespace MessageTips {

void Show(std::string_view tips, MessageTipStyle style = MessageTipStyle::BottomRight, float duration = 1.5F,
          float fadeInTime = 1, float fadeOutTime = 1);
void Hide();
void PreLoad();

} // namespace MessageTips
} // namespace Game
