#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits. A check against accidents, not against tampering.
std::string Md5Hex(std::string_view bytes);

} // namespace engine
