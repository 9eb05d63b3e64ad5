/*
 * Maps ball ids to their kinds, and kinds to their Chinese names.
 */
#include "table/BallType.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Game {

int BallType::BallID_To_BallType(int ballId) {
    if (ballId < kCueBallId || ballId > kLastBallId) {
        throw std::out_of_range(fmt::format("can't find BallType from ballId, ballId = {}", ballId));
    }
    if (ballId == kCueBallId) {
        return white;
    }
    if (ballId == kBlackBallId) {
        return black;
    }
    // Only 1 to 7 and 9 to 15 get this far, so whatever is not solid is a stripe: 3 gives pure, 12
    // gives colored.
    return IsSolid(ballId) ? pure : colored;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view BallType::BallType_To_String(int ballType) {
    switch (ballType) {
    case colored:
        return "花色球";
    case white:
        return "白球";
    case pure:
        return "纯色球";
    case black:
        return "黑球";
    default:
        throw std::out_of_range(fmt::format("can't find ballType, ballType = {}", ballType));
    }
}

} // namespace Game
