/*
 * Hashes bytes through MD5Data, which writes the digits and a closing zero into a local buffer.
 */
#include "engine/core/Digest.h"

#include <array>
#include <cstdint>

#include <md5.h>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

} // namespace engine
