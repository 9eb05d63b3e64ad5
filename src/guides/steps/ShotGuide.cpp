/*
 * Points at the power arm and ends on BallArmRelease. A lesson with a hit point sets the spin and
 * forces full power at the start, then lifts the force and unlocks the cue after the shot.
 */
#include "guides/steps/ShotGuide.h"

#include "match/controls/BallArm.h"
#include "match/listeners/GameListener.h"
#include "table/GameResponse.h"

namespace Game {

void ShotGuide::StartGuide() {
    if (m_Lesson.holdsAutoAim) {
        GameListener::SetAutoLookAtBall(false);
    }
    BaseGuide::StartGuide();
    if (m_Lesson.hitPoint) {
        GameResponse::Instance()->ControllBallPivot(m_Lesson.hitPoint->x, m_Lesson.hitPoint->y, false);
        SetFullShot(true);
    }
}

void ShotGuide::ShowContent() {
    ShowBubble(ArrowDir::Right, Require("Anchor_Right/pos_bubble")->Position());
}

void ShotGuide::OnNotify(GuideNotifyType type, const std::any& /*param1*/, const std::any& /*param2*/) {
    // Button clicks arrive here as well and must not end the step.
    if (type != GuideNotifyType::BallArmRelease) {
        return;
    }
    Finish();
    if (m_Lesson.holdsAutoAim) {
        GameListener::SetAutoLookAtBall(true);
    }
    if (m_Lesson.hitPoint) {
        SetFullShot(false);
        // This step never locks the cue itself; it releases a lock left by an earlier one.
        GameListener::SetCueControlEnabel(true);
    }
}

void ShotGuide::SetFullShot(bool full) {
    GamePlayWindow()->FindComponentInChildren<BallArm>(Inactive::Include)->forceFullShot = full;
}

} // namespace Game
