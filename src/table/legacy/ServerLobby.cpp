#include "table/legacy/ServerLobby.h"

namespace Game {

ENGINE_COMPONENT(MasterServerLobbyUI);
ENGINE_COMPONENT(MasterServerGUI);
ENGINE_COMPONENT(ServerController);
ENGINE_COMPONENT(ServerMessenger);
ENGINE_COMPONENT(Profile);

} // namespace Game
