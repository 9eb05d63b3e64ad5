#pragma once

#include "engine/core/Math.h"

namespace Game {

enum class BallAimStyle {
    Normal = 0,
    Warning = 1, ///< The aim rests on a ball that may not be potted.
};

/// What the aim overlay draws, in the table's world space. Values behind a false flag are stale.
struct IBallAimData {
    /// White for the cue ball and for an unknown id.
    static engine::Color GetBallColor(int ballId);

    bool HasLine_SrcArm = false; ///< From the cue ball's rim to the ghost ball.
    engine::Vec3 LineStart_SrcArm{0};
    engine::Vec3 LineEnd_SrcArm{0};

    bool HasLine_SrcBall = false; ///< The cue ball's path after the contact.
    engine::Vec3 LineStart_SrcBall{0};
    engine::Vec3 LineEnd_SrcBall{0};

    bool HasLine_CollideBall = false; ///< The object ball's path.
    engine::Vec3 LineStart_CollideBall{0};
    engine::Vec3 LineEnd_CollideBall{0};
    engine::Color LineColor_CollideBall = engine::kWhite;

    bool HasCircle = false; ///< The ghost ball.
    engine::Vec3 CirclePos{0};
    float CircleRadius = 0;

    BallAimStyle style = BallAimStyle::Normal;
};

} // namespace Game
