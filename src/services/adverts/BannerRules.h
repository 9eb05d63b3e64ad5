#pragma once

#include "ui/core/windows/BaseWindow.h"

/// Which windows bring the banner and which send it away. Each answers true to show it, false to hide it, or
/// nothing to leave it as it is.
namespace Game::BannerRules {

std::optional<bool> AfterShowing(const BaseWindow& window);
std::optional<bool> AfterClosing(const BaseWindow& window, const std::vector<Ref<BaseWindow>>& stillShown);

} // namespace Game::BannerRules
