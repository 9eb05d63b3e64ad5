#pragma once

#include <string_view>

namespace Game {

inline constexpr int kCueBallId = 0;
inline constexpr int kBlackBallId = 8;
inline constexpr int kLastBallId = 15;

/// The kinds of ball. They are plain numbers because layouts and saves store them.
struct BallType {
    static constexpr int colored = -1; ///< The stripes, 9 to 15.
    static constexpr int white = 0;
    static constexpr int pure = 1; ///< The solids, 1 to 7.
    static constexpr int black = 2;

    /// Both throw for a value outside their table.
    static int BallID_To_BallType(int ballId);
    static std::string_view BallType_To_String(int ballType);
};

constexpr bool IsSolid(int ballId) {
    return ballId > kCueBallId && ballId < kBlackBallId;
}

constexpr bool IsStripe(int ballId) {
    return ballId > kBlackBallId && ballId <= kLastBallId;
}

} // namespace Game
