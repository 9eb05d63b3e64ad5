/*
 * Gives a ball its colour by id from a table of eight, and white to an id outside the range of
 * object balls.
 */
#include "match/IBallAimData.h"

#include "table/BallType.h"

#include <array>

namespace Game {

engine::Color IBallAimData::GetBallColor(int ballId) {
    using engine::Color;
    // Entry 0 belongs to ball 1, so the order matters. Ball 10 gives (10 - 1) % 8 = 1, the blue of
    // ball 2.
    constexpr std::array kColors{Color::FromBytes(231, 178, 2), Color::FromBytes(41, 79, 176),
                                 Color::FromBytes(194, 18, 0),  Color::FromBytes(89, 0, 102),
                                 Color::FromBytes(227, 91, 0),  Color::FromBytes(7, 100, 1),
                                 Color::FromBytes(89, 20, 5),   Color::FromBytes(8, 8, 8)};
    if (ballId <= kCueBallId || ballId > kLastBallId) {
        return engine::kWhite;
    }
    // A stripe has the colour of the solid eight below it.
    return kColors[static_cast<std::size_t>(ballId - 1) % kColors.size()];
}

} // namespace Game
