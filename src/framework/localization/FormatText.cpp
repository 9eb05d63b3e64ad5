/*
 * Fills numbered placeholders in one pass from left to right, so braces inside an inserted
 * argument are not expanded again.
 */
#include "framework/localization/FormatText.h"

namespace Game {

std::string FormatText(std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    while (!text.empty()) {
        const bool isPlaceholder =
            text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
        // With the single argument "3", "{0}/{1}" becomes "3/{1}".
        if (isPlaceholder && static_cast<std::size_t>(text[1] - '0') < arguments.size()) {
            result += arguments[text[1] - '0'];
            text.remove_prefix(3);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Game
