#pragma once

#include "engine/core/Object.h"

/// Covers everything and swallows clicks while a scene loads.
namespace Game::LoadingPage {

void Open();
void Close(const engine::Action& onCloseFinish = nullptr);

} // namespace Game::LoadingPage
