#pragma once

#include "data/Scrambling.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Game {

/// The application's constants, its addresses, and what it learns about itself while it runs.
struct AppConst {
    static constexpr std::string_view GameName = "Cue & Rail";
    static constexpr bool GameNature = false;
    static constexpr bool GameNuke = true;

    /// Changing the mask or the key makes old saves unreadable.
    static constexpr int MemeryDisturb = 0x2B5D93E1;
    static constexpr float MemeryFloatDisturb = 64;
    static constexpr unsigned char DataKey = kDataKey;

    static constexpr std::string_view PersistentDataFileName = "plca.txt";
    static constexpr std::string_view DataFileTrim = ".bytes";

    /// The folder of the save file.
    static std::filesystem::path DataPath();

    /// The game server (setting "server_url"), and where on it error reports go.
    static std::string HttpAddress();
    static std::string SimulateVersionHttpAddr();

    /// What the connectivity probe asks for (setting "probe_url"). By default it is a shipped file, so every
    /// mode works offline and nothing leaves the machine.
    static std::string SimulateVersionDefaultAddr();

    static AppConst& Get();

    std::string GameVerison = "alpha"; ///< The host's version, from start-up on.

    std::int64_t ServerTimeDifferToClientTime = 0; ///< Seconds; 0 until the game server has been asked.
    std::string UserID;
    int SelectServerID = 0;
    std::string SocketServerIP;
    std::string SocketServerPort;
    std::string SocketServerToken;
};

} // namespace Game
