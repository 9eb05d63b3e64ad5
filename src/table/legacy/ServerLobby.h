#pragma once

#include "framework/Prelude.h"

// The components of a networked lobby that the game no longer has. A template may still name them.

namespace Game {

/// Removes its object, and the old lobby under it, before that is ever seen.
class MasterServerLobbyUI final : public EngineComponent {
public:
    void OnFirstFrame() override { Destroy(sceneObject()); }
};

class MasterServerGUI final : public EngineComponent {};
class ServerController final : public EngineComponent {};
class ServerMessenger final : public EngineComponent {};
class Profile final : public EngineComponent {};

} // namespace Game
