#pragma once

namespace Game {

enum class GameMode {
    PlayAlone = 0,         ///< An arcade level.
    PlayWithAI = 1,        ///< Against the computer.
    PlayWithPlayer = 2,    ///< Two players on one device.
    PlayWithNetPlayer = 3, ///< Against a generated opponent, whom the computer plays.
    PlayForGuid = 4,       ///< The guided practice match, under the arcade rules.
};

/// The computer opponent's strength.
enum class AIType { normal = 0, Low = 1, High = 2 };

} // namespace Game
