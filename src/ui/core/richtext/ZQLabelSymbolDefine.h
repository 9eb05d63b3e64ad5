#pragma once

#include <array>
#include <string_view>

/// The marks of the rich label, beyond those of an ordinary label. None of them can be escaped.
namespace Game::ZQLabelSymbolDefine {

/// "[img]atlas/sprite[/img]", or with a scale "[img]<1.5>atlas/sprite[/img]".
inline constexpr std::string_view sprite_start = "[img]";
inline constexpr std::string_view sprite_end = "[/img]";
inline constexpr std::string_view sprite_separator = "/";
inline constexpr std::string_view sprite_param_start = "<";
inline constexpr std::string_view sprite_param_end = ">";

/// They count only at the start of the text or of a line, in any case.
inline constexpr std::string_view align_LEFT = "[left]";
inline constexpr std::string_view align_CENTER = "[center]";
inline constexpr std::string_view align_RIGHT = "[right]";
inline constexpr char return_symbol = '\n';

/// "[ol]text[/ol]" in black, or "[ol]<rrggbb>text[/ol]".
inline constexpr std::string_view text_outline_start = "[ol]";
inline constexpr std::string_view text_outline_end = "[/ol]";
inline constexpr std::string_view text_outline_param_start = "<";
inline constexpr std::string_view text_outline_param_end = ">";

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 10> text_color_symbol_map{{
    {"[color0]", "[ffffff]"},
    {"[color1]", "[000000]"},
    {"[color2]", "[00ff00]"},
    {"[color3]", "[0000ff]"},
    {"[color4]", "[ff00ff]"},
    {"[color5]", "[ff8000]"},
    {"[color6]", "[ff0000]"},
    {"[color7]", "[ff00ff]"},
    {"[color8]", "[ff00ff]"},
    {"[color9]", "[ff00ff]"},
}};

} // namespace Game::ZQLabelSymbolDefine
