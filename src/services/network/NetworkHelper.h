#pragma once

#include "framework/startup/GameMgr.h"
#include "services/network/SimpleHttp.h"

namespace Game::NetworkHelper {

/// Whether the last probe reached the network.
inline bool NetFlag() {
    return SimpleHttp::NetFlag();
}

/// Starts a probe, and answers at once with the result of an earlier one.
inline bool CheckNet() {
    GameMgr::Instance()->GetNetState();
    return NetFlag();
}

/// Starts a probe. The handler also gets the results of later ones, until it is replaced or its owner is
/// gone.
inline void CheckNetAsync(Handler<bool> onResult) {
    GameMgr::Instance()->GetNetState(std::move(onResult));
}

} // namespace Game::NetworkHelper
