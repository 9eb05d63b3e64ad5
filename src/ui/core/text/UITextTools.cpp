#include "ui/core/text/UITextTools.h"

#include <fmt/format.h>

namespace Game::UITextTools {
namespace {

int ToByte(float component) {
    return engine::RoundToInt(engine::Clamp01(component) * 255);
}

std::string_view MarkOf(TextStyle style) {
    switch (style) {
    case TextStyle::b:
        return "b";
    case TextStyle::i:
        return "i";
    case TextStyle::u:
        return "u";
    case TextStyle::s:
        return "s";
    case TextStyle::sub:
        return "sub";
    case TextStyle::sup:
        return "sup";
    default:
        return {};
    }
}

} // namespace

std::string AddColorSymbol(std::string_view text, engine::Color color) {
    return fmt::format("[{:02X}{:02X}{:02X}{:02X}]{}[-]", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a), text);
}

std::string AddStyleSymbol(std::string_view text, TextStyle style) {
    const std::string_view mark = MarkOf(style);
    return mark.empty() ? std::string(text) : fmt::format("[{0}]{1}[/{0}]", mark, text);
}

} // namespace Game::UITextTools
