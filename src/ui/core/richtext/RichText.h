#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the markup of `ZQLabelSymbolDefine`.
namespace Game::RichText {

enum class InfoType { Text, Image };
enum class AlignType { Default, Left, Center, Right };

/// An image, or a stretch of text with one outline.
struct ContentlInfo {
    InfoType type = InfoType::Text;
    std::string value;                ///< The text, or "atlas/sprite".
    std::optional<std::string> param; ///< The outline's colour, or the image's scale.
    std::string srcValue;             ///< What it was read from.
};

/// Replaces the numbered colours, then cuts the text into runs.
std::vector<ContentlInfo> ParseSymbol(std::string text);

/// Removes the alignment mark that `text` starts with, if any.
AlignType TakeAlignment(std::string& text);

/// One piece for each visible character or image, with its marks, so that the pieces can be shown one by one.
std::vector<std::string> Split(std::string text);

} // namespace Game::RichText
