#pragma once

/// The spinner that says the game is busy.
namespace Game::ActiveIndicator {

void Show();
void Hide();

} // namespace Game::ActiveIndicator
