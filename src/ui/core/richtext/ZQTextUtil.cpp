/*
 * Tracks which marks are open in a text and rewrites them, so that a text cut in two keeps its
 * look. GetCutoffSymbols reads the marks through Apply, and AddSymbolsStarting turns its result
 * back into marks through the same kStyles table. The remaining functions step over characters and
 * handle the space at which a line breaks.
 */
#include "ui/core/richtext/ZQTextUtil.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace Game::ZQTextUtil {
namespace {

struct Style {
    Mark::Kind kind;
    LabelSymbolType type;
    std::string_view opening;
};

constexpr std::array<Style, 7> kStyles{{
    {Mark::Kind::Bold, LabelSymbolType::b, "[b]"},
    {Mark::Kind::Italic, LabelSymbolType::i, "[i]"},
    {Mark::Kind::Underline, LabelSymbolType::u, "[u]"},
    {Mark::Kind::Strike, LabelSymbolType::s, "[s]"},
    {Mark::Kind::Subscript, LabelSymbolType::sub, "[sub]"},
    {Mark::Kind::Superscript, LabelSymbolType::sup, "[sup]"},
    {Mark::Kind::Color, LabelSymbolType::color, ""},
}};

void Apply(const Mark& mark, std::vector<LabelSymbolInfo>& open) {
    const auto* style = std::ranges::find(kStyles, mark.kind, &Style::kind);
    // Kinds of mark that the table lacks are not carried over to the next line.
    if (style == kStyles.end()) {
        return;
    }
    if (!mark.closes) {
        open.push_back({style->type, mark.kind == Mark::Kind::Color ? mark.color : kBlack});
        return;
    }
    // A closing mark takes away the latest open mark of its own type, even if others were opened
    // after it: "[b][i][/b]" leaves the italic open. One that closes nothing is ignored.
    const int last = LastIndexOfByComparison(
        open, [&](const LabelSymbolInfo& each) { return each.symbolType == style->type; });
    if (last >= 0) {
        open.erase(open.begin() + last);
    }
}

/// Removes a space from the end of a text that has more than that.
bool DropTrailingSpace(std::string& text) {
    // These have to stay the same characters that IsSpace accepts. At most one is removed, and a
    // text that is nothing but a space keeps it.
    for (const std::string_view space : {" ", "\u2009", "\u200A", "\u200B"}) {
        if (text.size() > space.size() && text.ends_with(space)) {
            text.erase(text.size() - space.size());
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<LabelSymbolInfo> GetCutoffSymbols(std::string_view text) {
    std::vector<LabelSymbolInfo> open;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Mark> mark = ParseMark(text, at);
        if (mark) {
            Apply(*mark, open);
        }
        // Stepping by single bytes is enough, since in UTF-8 no byte of a longer character equals
        // an ASCII bracket.
        at += mark ? mark->length : 1;
    }
    return open;
}

std::string AddSymbolsStarting(std::string text, std::span<const LabelSymbolInfo> symbols) {
    for (const LabelSymbolInfo& symbol : symbols) {
        // A colour mark is built from the symbol's own value, so it is dealt with before the table
        // is searched.
        if (symbol.symbolType == LabelSymbolType::color) {
            text.insert(0, fmt::format("[{}]", ToHexColor(symbol.color)));
        } else if (const auto* style = std::ranges::find(kStyles, symbol.symbolType, &Style::type);
                   style != kStyles.end()) {
            text.insert(0, style->opening);
        }
    }
    return text;
}

std::optional<std::string> GetNextCharacter(std::string_view totalText, int currentLength) {
    std::size_t start = 0;
    for (int skipped = 0; skipped < currentLength && start < totalText.size(); ++skipped) {
        utf8::Next(totalText, start);
    }
    // The marks before the character are stepped over but stay in the result, since `start` does
    // not move. At 0, "[b]x[/b]" is returned whole, but "[b]x[/b]y" gives "[b]x", because its
    // closing mark does not end the text.
    std::size_t end = start;
    while (const std::optional<Mark> mark = ParseMark(totalText, end)) {
        end += mark->length;
    }
    if (currentLength < 0 || end >= totalText.size()) {
        return std::nullopt;
    }
    utf8::Next(totalText, end);
    if (const std::optional<Mark> last = ParseMark(totalText, end);
        last && end + last->length == totalText.size()) {
        end = totalText.size();
    }
    return std::string(totalText.substr(start, end - start));
}

bool TryParseSymbolToColor(std::string_view str, Color& color) {
    const std::optional<Color> parsed =
        str.size() > 2 ? ParseHexColor(str.substr(1, str.size() - 2)) : std::nullopt;
    color = parsed.value_or(kBlack);
    return parsed.has_value();
}

bool IsSpace(char32_t ch) {
    return ch == U' ' || (ch >= U'\u2009' && ch <= U'\u200B');
}

void EndLine(std::string& builder, char insertReturnSymbol) {
    DropTrailingSpace(builder);
    builder += insertReturnSymbol;
}

void ReplaceSpaceWithNewline(std::string& builder) {
    // Without a space to replace, nothing is added, so the number of characters stays the same.
    // EndLine adds its symbol in either case.
    if (DropTrailingSpace(builder)) {
        builder += '\n';
    }
}

} // namespace Game::ZQTextUtil
