/*
 * Aims, shoots and tells when the table is at rest, all through the shared GameResponse. Aiming
 * and shooting first check that the cue is shown and the turn is the player's own.
 */
#include "rig/Shot.h"

#include "table/GameResponse.h"
#include "table/cue/CueController.h"

namespace rig {

using namespace Game;

namespace {

bool IsPlayersTurn() {
    const Ref<CueController> table = GameResponse::Instance()->cueController();
    return table && table->Data().IsCueComponentShow && GameResponse::Instance()->IsOwnDesk();
}

} // namespace

float Heading(Vec3 direction) {
    // With x before z, +z gives 0. The result spans -180 to 180, so -x comes out as -90 and is
    // returned as 270.
    const float degrees = glm::degrees(std::atan2(direction.x, direction.z));
    return degrees < 0 ? degrees + 360 : degrees;
}

bool Aim(float degrees) {
    if (!IsPlayersTurn()) {
        return false;
    }
    GameResponse::Instance()->SetCueRotation(AngleAxis(degrees, kUp), false);
    return true;
}

bool Shoot(float force, Vec2 hitPoint) {
    GameResponse& facade = *GameResponse::Instance();
    if (!IsPlayersTurn()) {
        return false;
    }
    facade.ControllBallPivot(hitPoint.x, hitPoint.y, false);
    facade.MoveCue(force);
    return facade.ShotCue();
}

bool IsSettled() {
    const Ref<CueController> table = GameResponse::Instance()->cueController();
    // No controller counts as settled, so that a wait can end.
    return !table || table->Data().isEnd || table->Data().IsCueComponentShow;
}

} // namespace rig
