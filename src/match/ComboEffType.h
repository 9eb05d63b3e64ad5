#pragma once

namespace Game {

enum class ComboEffType { Combo = 0, SequenceCombo = 1 };

} // namespace Game
