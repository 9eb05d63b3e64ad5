#pragma once

#include "framework/messages/MessageEvent.h"
#include "table/GameMode.h"

namespace Game {

/// The message "OnGameEnd".
struct EGameEndMsg : MessageEvent {
    using MessageEvent::MessageEvent;

    GameMode gameMode = GameMode::PlayAlone;
    int levelId = 0;
    bool isWin = false;
    bool hasRelived = false;
    std::vector<int> remainBallsId; ///< The balls left on the table.
};

} // namespace Game
