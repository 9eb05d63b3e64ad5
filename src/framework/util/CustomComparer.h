#pragma once

#include <algorithm>
#include <string_view>

namespace Game {

struct CustomComparer {
    /// -1, 0 or 1. Only the common length counts, so a text equals every text that it begins.
    static int Compare(std::string_view x, std::string_view y) {
        const std::size_t length = std::min(x.size(), y.size());
        return std::clamp(x.substr(0, length).compare(y.substr(0, length)), -1, 1);
    }
};

} // namespace Game
