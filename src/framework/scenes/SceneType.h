#pragma once

namespace Game {

enum class SceneType { Loading, Enter, Lobby, Game };

} // namespace Game
