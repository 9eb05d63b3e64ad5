#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// Puts the arguments in place of "{0}" to "{9}". Anything else, a placeholder without an argument
/// included, stays as it is, so no translation can make this fail.
std::string FormatText(std::string_view text, const std::vector<std::string>& arguments);

} // namespace Game
