/*
 * Turns a text with marks into styled characters and breaks them into lines. Build first lets Read
 * decode the text, with Apply updating the running style and Add storing characters in that style.
 * PlaceLine then walks the stored characters, sets their x and records lines as index ranges, so
 * lines and characters must come from the same Build.
 */
#include "widgets/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace widgets {
namespace {

using engine::Fonts;
using engine::Typeface;

constexpr float kScriptScale = 0.7F;

/// A line may be this much too wide, so that a label sized to its own text never wraps it.
constexpr float kWidthTolerance = 0.5F;

constexpr char32_t kFirstEastAsian = 0x3000;
constexpr std::u32string_view kNeverStartsALine =
    U"、。，．：；！？）」』】》ー…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)";
constexpr std::u32string_view kNeverEndsALine = U"（「『【《(";

bool MayBreakBetween(char32_t left, char32_t right) {
    // A run of spaces stays together, and the break comes after it.
    if (left == U' ') {
        return right != U' ';
    }
    return (left >= kFirstEastAsian || right >= kFirstEastAsian) && right != U' ' &&
           kNeverStartsALine.find(right) == std::u32string_view::npos &&
           kNeverEndsALine.find(left) == std::u32string_view::npos;
}

} // namespace

void TextLayout::Build(std::string_view text, const TextSettings& settings) {
    m_Settings = settings;
    m_Characters.clear();
    m_Lines.clear();
    m_OpenColors.clear();
    m_Whole = true;
    Read(text);
    // The bound includes the size so that an empty text, or one ending in a newline, still gets
    // its last empty line.
    for (std::size_t first = 0; first <= m_Characters.size();) {
        first = PlaceLine(first);
    }
    if (settings.maxLines > 0 && std::ssize(m_Lines) > settings.maxLines) {
        m_Lines.resize(settings.maxLines);
        m_Whole = false;
    }
}

engine::Vec2 TextLayout::Size() const {
    float width = 0;
    for (const TextLine& line : m_Lines) {
        width = std::max(width, line.width);
    }
    // Each line height includes the spacing below it, so the last one is taken off.
    return {width, static_cast<float>(m_Lines.size()) * m_Settings.LineHeight() - m_Settings.spacing.y};
}

void TextLayout::Read(std::string_view text) {
    CharacterStyle style;
    bool ignoreColor = false;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::optional<Mark> mark = m_Settings.marks ? ParseMark(text, at) : std::nullopt) {
            Apply(*mark, style, ignoreColor);
            at += mark->length;
        } else if (const char32_t code = engine::utf8::Next(text, at); code >= U' ' || code == U'\n') {
            Add(code, style);
        }
    }
}

void TextLayout::Apply(const Mark& mark, CharacterStyle& style, bool& ignoreColor) {
    const bool opens = !mark.closes;
    switch (mark.kind) {
    case Mark::Kind::Color:
        if (opens) {
            // Colours nest, unlike the switches: after [b][b] a single [/b] ends the bold.
            m_OpenColors.push_back(mark.color);
        } else if (!m_OpenColors.empty()) {
            m_OpenColors.pop_back();
        }
        break;
    case Mark::Kind::Alpha:
        style.alpha = mark.color.a;
        break;
    case Mark::Kind::Bold:
        style.bold = opens;
        break;
    case Mark::Kind::Italic:
        style.italic = opens;
        break;
    case Mark::Kind::Underline:
        style.underline = opens;
        break;
    case Mark::Kind::Strike:
        style.strike = opens;
        break;
    case Mark::Kind::Subscript:
        style.script = opens ? -1 : 0;
        break;
    case Mark::Kind::Superscript:
        style.script = opens ? 1 : 0;
        break;
    case Mark::Kind::IgnoreColor:
        ignoreColor = opens;
        break;
    case Mark::Kind::Link:
        break;
    }
    // The stack is kept up while colours are ignored, so the right colour returns after [/c].
    style.color = ignoreColor || m_OpenColors.empty() ? std::nullopt : std::optional(m_OpenColors.back());
}

void TextLayout::Add(char32_t code, const CharacterStyle& style) {
    PlacedCharacter character{code, style, style.bold ? Typeface::Heavy : m_Settings.face,
                              m_Settings.fontSize * (style.script == 0 ? 1 : kScriptScale)};
    if (code != U'\n') {
        Fonts& fonts = Fonts::Get();
        const char32_t previous = m_Characters.empty() ? 0 : m_Characters.back().code;
        character.kerning = fonts.Kerning(character.face, previous, code) * character.fontSize;
        character.advance = fonts.Advance(character.face, code) * character.fontSize;
    }
    m_Characters.push_back(character);
}

std::size_t TextLayout::PlaceLine(std::size_t first) {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t index = first; index < m_Characters.size(); ++index) {
        PlacedCharacter& character = m_Characters[index];
        if (character.code == U'\n') {
            EndLine(first, index);
            return index + 1;
        }
        if (index > first) {
            pen += character.kerning + m_Settings.spacing.x;
            // Updated before the width test, so a break directly in front of the character that
            // overflows counts.
            lastBreak = MayBreakBetween(m_Characters[index - 1].code, character.code) ? index : lastBreak;
        }
        character.x = pen;
        pen += character.advance;
        // Spaces may hang over the edge, and the first character is accepted at any width, so the
        // line always advances.
        if (pen > m_Settings.wrapWidth + kWidthTolerance && character.code != U' ' && index > first) {
            m_Whole = m_Whole && lastBreak != first;
            // With a wrap width of 50, advances of 10 and no kerning or spacing, "ab cdef"
            // overflows at e. The last break is index 3, so the next line starts at c, and this
            // one is trimmed to 2 characters and a width of 20. Without a break, the word is cut
            // before the character that overflows.
            const std::size_t next = lastBreak == first ? index : lastBreak;
            std::size_t end = next;
            while (end > first && m_Characters[end - 1].code == U' ') {
                --end;
            }
            EndLine(first, end);
            return next;
        }
    }
    EndLine(first, m_Characters.size());
    // One past the size ends the loop in Build, whereas the size itself would ask for another
    // empty line.
    return m_Characters.size() + 1;
}

void TextLayout::EndLine(std::size_t first, std::size_t end) {
    // Lines that wrap were trimmed, but spaces before a newline or the text's end count in the
    // width.
    const float width = end > first ? m_Characters[end - 1].x + m_Characters[end - 1].advance : 0;
    m_Lines.push_back({first, end - first, width});
}

} // namespace widgets
