#pragma once

/// The sounds of the interface.
namespace Game::SoundHelper {

void NormalButton();
void OkButton();
void CancelButton();
void OpenWindow();
void CloseWindow();
void SwitchPage();
void LevelIsLocked();

/// Applause that grows with the combo, from 2 on.
void Combo(int combo);

/// The first, second or third star landing.
void Star(int stars);

} // namespace Game::SoundHelper
