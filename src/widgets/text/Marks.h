#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace widgets {

/// An instruction in square brackets inside a label's text. Letters may be all upper or all lower case.
struct Mark {
    enum class Kind {
        Color,       ///< [rrggbb] or [rrggbbaa], closed by [-]
        Alpha,       ///< [aa]
        Bold,        ///< [b]
        Italic,      ///< [i]
        Underline,   ///< [u]
        Strike,      ///< [s]
        Subscript,   ///< [sub]
        Superscript, ///< [sup]
        IgnoreColor, ///< [c]
        Link,        ///< [url=...]
    };

    Kind kind = Kind::Color;
    bool closes = false;
    std::size_t length = 0; ///< In bytes, with the brackets.
    engine::Color color;    ///< Of an opening colour mark; an alpha mark sets its alpha.
};

/// The mark that starts at byte `at`. Anything else in brackets is ordinary text.
std::optional<Mark> ParseMark(std::string_view text, std::size_t at);

/// The text as it reads, without its marks.
std::string StripMarks(std::string_view text);

/// Six digits (rrggbb) or eight (rrggbbaa), in any case.
std::optional<engine::Color> ParseHexColor(std::string_view digits);

/// Eight upper-case digits.
std::string ToHexColor(engine::Color color);

} // namespace widgets
