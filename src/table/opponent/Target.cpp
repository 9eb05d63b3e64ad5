/*
 * Registers the opponent's scene components, whose code is in the header.
 */
#include "table/opponent/Target.h"

namespace Game {

ENGINE_COMPONENT(Target);
ENGINE_COMPONENT(TargetsAI);
ENGINE_COMPONENT(LogicAI);

} // namespace Game
