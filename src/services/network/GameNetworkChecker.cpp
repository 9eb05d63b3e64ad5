#include "services/network/GameNetworkChecker.h"

namespace Game {

void GameNetworkChecker::OnCreated() {}

void GameNetworkChecker::OnAppPause(bool /*paused*/) {}

} // namespace Game
