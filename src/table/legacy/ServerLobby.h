#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TextInput.h"

// The components of a networked lobby that the game no longer has. A template may still name them.

namespace Game {

/// Removes its object, and the old lobby under it, before that is ever seen. Its references are kept only so
/// that a template that sets them still loads; nothing reads them.
class MasterServerLobbyUI final : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Destroy(sceneObject()); }

    Ref<widgets::Button> connectButton;
    Ref<widgets::Button> disconnectButton;
    Ref<widgets::Button> createRoomButton;
    Ref<widgets::Button> leftRoomButton;
    Ref<widgets::Button> playWithAIButton;
    Ref<widgets::Button> hotseatButton;
    Ref<widgets::Button> joinRoomButton;
    std::vector<Ref<widgets::Button>> joinRoomButtons;
    Ref<Widget> roomCreateGroup;
    Ref<Widget> connectGroup;
    Ref<Label> canNotCreateRoomText;
    Ref<Label> coinsText;
    Ref<Label> ipAdress;
    Ref<TextInput> leftAvatarURlField;
    Ref<TextInput> roomNameField;
    Ref<TextInput> playerNameField;
    Ref<TextInput> aISkillField;
    Ref<TextInput> prizeField;
    Ref<Sprite> leftAvatarImage;
    MaterialPtr leftAvatarMaterial;
    bool connected = false;
    bool canCreateRoom = true;
    bool roomIsCreated = true;
    bool joinededToRoom = true;
    int roomListCount = -1;
};

class MasterServerGUI final : public EngineComponent {};
class ServerController final : public EngineComponent {
public:
    static inline Ref<ServerController> serverController; ///< Never set.
};
class ServerMessenger final : public EngineComponent {};
class Profile final : public EngineComponent {};

} // namespace Game
