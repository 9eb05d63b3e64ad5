#pragma once

#include "data/Scrambling.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// The application's constants, and who the player is to the game server.
struct AppConst {
    static constexpr std::string_view GameName = "Cue & Rail";
    static constexpr bool GameNature = false;
    static constexpr bool GameNuke = true;

    /// The masks that keep the player's counters, and one price, from being found by a memory search.
    static constexpr int MemeryDisturb = 0x2B5D17;
    static constexpr float MemeryFloatDisturb = 8;

    static constexpr unsigned char DataKey = kDataKey;
    static constexpr std::string_view PersistentDataFileName = "plca.txt";
    static constexpr std::string_view DataFileTrim = ".bytes";

    /// The game server, from the setting "server_url", and where on it errors are reported.
    static std::string HttpAddress();
    static std::string SimulateVersionHttpAddr();

    /// What the connectivity probe asks for: the setting "probe_url", or else a shipped file.
    static std::string SimulateVersionDefaultAddr();

    /// The folder of the save file, with a slash at the end.
    static std::string DataPath();

    /// The values of this run.
    static AppConst& Get();

    std::string GameVerison = "alpha";
    std::int64_t ServerTimeDifferToClientTime = 0;
    std::string UserID;
    int SelectServerID = 0;
    std::string SocketServerIP;
    std::string SocketServerPort;
    std::string SocketServerToken;
};

} // namespace Game
