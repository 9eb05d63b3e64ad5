#pragma once

#include "engine/core/PerRun.h"
#include "table/GameMode.h"

#include <string>

namespace Game {

/// The versus match being played.
struct GamePlayData {
    static GamePlayData& Get() { return engine::PerRun<GamePlayData>(); }

    /// The prize.
    int totalCoin() const { return player1_Coin + player2_Coin; }

    /// Forgets everything but the opponent's strength.
    void Reset() { *this = {.matchedAIType = matchedAIType}; }

    AIType matchedAIType{};
    int player1_Coin = 0; ///< The stakes.
    int player2_Coin = 0;
    std::string player2_Name;
    std::string player2_PortraitSpriteName;
    bool isNetConnectFailed = false; ///< The connection watchdog ended the match.
};

} // namespace Game
