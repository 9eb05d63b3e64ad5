#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// The game server's message ids, member "m" of every message.
struct NetMsg {
    static constexpr int NET_MSG_LOGIN = 1;
    static constexpr int NET_PUSH_MSG = 2;
    static constexpr int NET_MSG_TICK = -1;
    static constexpr int NET_MSG_PLAYERINFO = 10;
    static constexpr int NET_MSG_PLAYERNAMEDO = 11;
};

namespace Protocol {

/// Member "s" of a reply that succeeded.
inline constexpr int kSuccess = 1;

/// The text as a string of a message: between single quotes, which nothing in it can end.
std::string Quoted(std::string_view text);

/// A reply as it may be logged: without its login token.
std::string Redacted(const std::string& reply);

} // namespace Protocol
} // namespace Game
