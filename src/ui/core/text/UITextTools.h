#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

/// Wraps text in the marks that labels understand.
namespace Game::UITextTools {

enum class TextStyle { None, b, i, u, s, sub, sup, color };

/// The colour of highlighted figures.
inline constexpr engine::Color kGreen{0, 1, 0, 1};

std::string AddColorSymbol(std::string_view text, engine::Color color);

/// `None` and `color` leave the text as it is.
std::string AddStyleSymbol(std::string_view text, TextStyle style);

/// Applies styles and colours in order, so the last becomes the outermost mark. Other items are skipped.
template <class... Items>
std::string AddSymbols(std::string text, const Items&... items) {
    const auto apply = [&text]<class Item>(const Item& item) {
        if constexpr (std::is_same_v<Item, TextStyle>) {
            text = AddStyleSymbol(text, item);
        } else if constexpr (std::is_same_v<Item, engine::Color>) {
            text = AddColorSymbol(text, item);
        }
    };
    (apply(items), ...);
    return text;
}

} // namespace Game::UITextTools
