#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "widgets/text/Marks.h"

namespace widgets {

struct TextSettings {
    engine::Typeface face = engine::Typeface::Heavy;
    float fontSize = 40;
    float wrapWidth = std::numeric_limits<float>::infinity();
    engine::Vec2 spacing{0}; ///< Added between letters and between lines.
    int maxLines = 0;        ///< 0 for no limit; further lines are dropped.
    bool marks = true;       ///< Whether marks are obeyed or shown.

    float LineHeight() const { return fontSize * engine::Fonts::kLineHeight + spacing.y; }
};

/// What the marks before a character ask of it.
struct CharacterStyle {
    std::optional<engine::Color> color;
    float alpha = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int script = 0; ///< -1 for a subscript, 1 for a superscript.
};

struct PlacedCharacter {
    char32_t code = 0;
    CharacterStyle style;
    engine::Typeface face = engine::Typeface::Heavy;
    float fontSize = 0;
    float kerning = 0; ///< From the character before; dropped at the start of a line.
    float advance = 0;
    float x = 0; ///< From the start of its line.
};

struct TextLine {
    std::size_t first = 0;
    std::size_t count = 0;
    float width = 0;
};

/// A text broken into lines. Lines break at spaces and between East Asian characters; a word wider than
/// the line is cut, and every line takes at least one character.
class TextLayout {
public:
    void Build(std::string_view text, const TextSettings& settings);

    const TextSettings& Settings() const { return m_Settings; }
    std::span<const TextLine> Lines() const { return m_Lines; }
    std::span<const PlacedCharacter> Characters(const TextLine& line) const {
        return std::span(m_Characters).subspan(line.first, line.count);
    }

    /// An empty text is one line high.
    engine::Vec2 Size() const;

    /// False when a word had to be cut or lines were dropped.
    bool IsWhole() const { return m_Whole; }

private:
    void Read(std::string_view text);
    void Apply(const Mark& mark, CharacterStyle& style, bool& ignoreColor);
    void Add(char32_t code, const CharacterStyle& style);

    /// Places one line and returns where the next starts, which is past the end after the last.
    std::size_t PlaceLine(std::size_t first);
    void EndLine(std::size_t first, std::size_t end);

    TextSettings m_Settings;
    std::vector<PlacedCharacter> m_Characters;
    std::vector<TextLine> m_Lines;
    std::vector<engine::Color> m_OpenColors;
    bool m_Whole = true;
};

} // namespace widgets
