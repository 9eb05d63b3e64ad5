/*
 * Registers the five lobby components and binds the template fields of MasterServerLobbyUI, the
 * one class here that has any.
 */
#include "table/legacy/ServerLobby.h"

namespace Game {

ENGINE_COMPONENT(MasterServerLobbyUI);
ENGINE_COMPONENT(MasterServerGUI);
ENGINE_COMPONENT(ServerController);
ENGINE_COMPONENT(ServerMessenger);
ENGINE_COMPONENT(Profile);

// The strings are the keys that a template uses, so renaming one breaks its link to the member.
// The material, the four flags and roomListCount are not bound and keep the defaults from the
// class.
void MasterServerLobbyUI::Describe(Fields& fields) {
    fields("connectButton", connectButton);
    fields("disconnectButton", disconnectButton);
    fields("createRoomButton", createRoomButton);
    fields("leftRoomButton", leftRoomButton);
    fields("playWithAIButton", playWithAIButton);
    fields("hotseatButton", hotseatButton);
    fields("joinRoomButton", joinRoomButton);
    fields("joinRoomButtons", joinRoomButtons);
    fields("roomCreateGroup", roomCreateGroup);
    fields("connectGroup", connectGroup);
    fields("canNotCreateRoomText", canNotCreateRoomText);
    fields("coinsText", coinsText);
    fields("ipAdress", ipAdress);
    fields("leftAvatarURlField", leftAvatarURlField);
    fields("roomNameField", roomNameField);
    fields("playerNameField", playerNameField);
    fields("aISkillField", aISkillField);
    fields("prizeField", prizeField);
    fields("leftAvatarImage", leftAvatarImage);
}

} // namespace Game
