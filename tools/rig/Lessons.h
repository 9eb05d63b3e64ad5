#pragma once

#include "rig/TableRig.h"

namespace rig {

/// Plays the shots that the tutorial makes for the player on a level, just started, and gives them back:
/// the direction it locks the cue on, at full force, with its spin. None on a level without such a lesson.
std::vector<Shot> PlayLessons(TableRig& table, int levelId);

} // namespace rig
