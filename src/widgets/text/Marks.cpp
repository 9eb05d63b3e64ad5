/*
 * Recognises bracketed marks in label text and converts colours to and from hex digits. ParseMark
 * finds the closing bracket and ParseBody interprets what lies between. A caller walks the text by
 * skipping the length of a mark or, when there is none, taking the next character as text, as
 * StripMarks does.
 */
#include "widgets/text/Marks.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

namespace widgets {
namespace {

using engine::Color;

struct Spelling {
    std::string_view lower;
    std::string_view upper;
    Mark::Kind kind;
};

constexpr std::array<Spelling, 7> kSwitches{{
    {"b", "B", Mark::Kind::Bold},
    {"i", "I", Mark::Kind::Italic},
    {"u", "U", Mark::Kind::Underline},
    {"s", "S", Mark::Kind::Strike},
    {"sub", "SUB", Mark::Kind::Subscript},
    {"sup", "SUP", Mark::Kind::Superscript},
    {"c", "C", Mark::Kind::IgnoreColor},
}};

/// Every mark but a link ends within this many bytes, so a text full of brackets is still read quickly.
constexpr std::size_t kLongestBody = 8;

std::optional<int> ParseHexByte(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // The length check turns down a lone digit, and the end check turns down a text such as 1g, of
    // which from_chars reads just the 1.
    if (digits.size() != 2 || error != std::errc() || end != digits.end()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Mark> ParseBody(std::string_view body) {
    if (body == "-") {
        return Mark{Mark::Kind::Color, true};
    }
    if (body == "/url" || body == "/URL") {
        return Mark{Mark::Kind::Link, true};
    }
    const bool closes = body.starts_with('/');
    const std::string_view name = body.substr(closes ? 1 : 0);
    for (const Spelling& spelling : kSwitches) {
        if (name == spelling.lower || name == spelling.upper) {
            return Mark{spelling.kind, closes};
        }
    }
    // Names have one or three letters and hex bodies two, six or eight digits, so the two cannot
    // be confused. The slash is still in the body here, so a colour or alpha has no closing form
    // with one.
    if (const std::optional<Color> color = ParseHexColor(body)) {
        return Mark{.kind = Mark::Kind::Color, .color = *color};
    }
    if (const std::optional<int> alpha = ParseHexByte(body)) {
        return Mark{.kind = Mark::Kind::Alpha, .color = Color::FromBytes(0, 0, 0, *alpha)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Mark> ParseMark(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '[') {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(at + 1);
    const bool link = rest.starts_with("url=") || rest.starts_with("URL=");
    // The ninth byte leaves room for the bracket after rrggbbaa.
    const std::size_t bodyLength = (link ? rest : rest.substr(0, kLongestBody + 1)).find(']');
    if (bodyLength == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<Mark> mark = link ? Mark{Mark::Kind::Link} : ParseBody(rest.substr(0, bodyLength));
    if (mark) {
        // Counts both brackets: [b] has a body of 1 and a length of 3.
        mark->length = bodyLength + 2;
    }
    return mark;
}

std::string StripMarks(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::optional<Mark> mark = ParseMark(text, at)) {
            at += mark->length;
        } else {
            // A bracket that starts no mark is kept, so [b]Hi[x] reads Hi[x].
            plain += text[at++];
        }
    }
    return plain;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Six digits leave the alpha at 255, fully opaque.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (std::size_t index = 0; index < digits.size() / 2; ++index) {
        const std::optional<int> byte = ParseHexByte(digits.substr(index * 2, 2));
        if (!byte) {
            return std::nullopt;
        }
        bytes[index] = *byte;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string ToHexColor(Color color) {
    // Without the clamp, a channel of 2 would give 510, which prints as three digits.
    const auto byte = [](float channel) { return engine::RoundToInt(engine::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

} // namespace widgets
