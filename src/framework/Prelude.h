#pragma once

// What nearly all game code needs of the engine.

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace widgets {}

namespace Game {

// The game is written in the engine's and the widgets' terms. Where it has a class of the same name,
// such as `Button`, its own is the one that is found.
using namespace engine;
using namespace widgets;

} // namespace Game
