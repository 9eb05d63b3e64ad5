#pragma once

#include <string>

namespace Game {

/// The key of the save file and of the two scrambled tables. Changing it makes old saves unreadable.
constexpr unsigned char kDataKey = 0xA7;

/// Scrambling and unscrambling are the same operation. It keeps the curious out, no more.
inline std::string Scramble(std::string bytes) {
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ kDataKey);
    }
    return bytes;
}

} // namespace Game
