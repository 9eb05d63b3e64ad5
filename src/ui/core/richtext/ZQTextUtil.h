#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"

namespace Game {

enum class LabelSymbolType { None, b, i, u, s, sub, sup, color };

/// A label mark that is open.
struct LabelSymbolInfo {
    LabelSymbolType symbolType = LabelSymbolType::None;
    Color color = kBlack;

    bool operator==(const LabelSymbolInfo&) const = default;
};

/// What it takes to cut a marked-up text into rows of separate labels.
namespace ZQTextUtil {

/// Wraps `text` to the label's width, with `insertReturnSymbol` at every soft break. Only the label's line
/// limit cuts the text short, not its height. True if no word was cut and nothing was left out.
bool WrapText(const Ref<Label>& label, std::string_view text, std::string& final, char insertReturnSymbol);

/// The wrap itself. With `keepCharCount` a break adds nothing: it turns the space it falls on into a line
/// feed.
bool LabelWrapText(const TextSettings& settings, char insertReturnSymbol, std::string_view text,
                   std::string& finalText, bool keepCharCount = false);

/// The marks that are still open at the end of `text`, in the order they were opened.
std::vector<LabelSymbolInfo> GetCutoffSymbols(std::string_view text);

/// Puts each symbol's mark in front in turn, so the last one's comes first.
std::string AddSymbolsStarting(std::string text, std::span<const LabelSymbolInfo> symbols);

/// The next visible character after `currentLength` code points, with the marks before it, and with the
/// one after it if that ends the text. Nothing when only marks are left.
std::optional<std::string> GetNextCharacter(std::string_view totalText, int currentLength);

/// Reads "[rrggbb]" or "[rrggbbaa]"; `color` is black for anything else.
bool TryParseSymbolToColor(std::string_view str, Color& color);

/// The ordinary, thin, hair and zero-width spaces.
bool IsSpace(char32_t ch);

/// The break takes the place of a space at the end of the line.
void EndLine(std::string& builder, char insertReturnSymbol);
void ReplaceSpaceWithNewline(std::string& builder);

/// -1 when no item passes, or there is no test.
template <class T>
int LastIndexOfByComparison(const std::vector<T>& list,
                            const std::function<bool(const std::type_identity_t<T>&)>& test) {
    int index = test ? static_cast<int>(list.size()) - 1 : -1;
    while (index >= 0 && !test(list[index])) {
        --index;
    }
    return index;
}

} // namespace ZQTextUtil
} // namespace Game
