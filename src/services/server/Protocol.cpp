/*
 * Escapes text for outgoing messages and removes the login token from replies before they reach
 * the log.
 */
#include "services/server/Protocol.h"

#include "engine/core/Json.h"

#include <fmt/format.h>

namespace Game::Protocol {

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const unsigned char byte : text) {
        if (byte == '\'' || byte == '"' || byte == '\\' || byte < ' ') {
            quoted += fmt::format("\\u{:04x}", byte);
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    return quoted + '\'';
}

std::string Redacted(const std::string& reply) {
    constexpr std::string_view kSecret = "login_token";
    // A reply that does not mention the token is returned whole by the last line.
    engine::Json json = engine::Json::TryParse(reply).value_or(nullptr);
    if (json.Has(kSecret)) {
        json.Set(kSecret, "");
        return json.Dump();
    }
    // In a malformed reply there is no telling where the token ends.
    return reply.substr(0, reply.find(kSecret));
}

} // namespace Game::Protocol
