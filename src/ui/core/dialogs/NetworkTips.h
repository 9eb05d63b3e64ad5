#pragma once

#include <string_view>

/// A notice about the connection, over a dark mask.
namespace Game::NetworkTips {

/// With a positive `duration`, in game time, it hides itself; otherwise it stays until `Hide`.
void Show(std::string_view content, float duration = -1);
void Hide();

} // namespace Game::NetworkTips
