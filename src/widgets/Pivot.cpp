/*
 * Looks a pivot's name up in a table and works out the point from its index; other text is read as
 * numbers.
 */
#include "widgets/Pivot.h"

#include <algorithm>
#include <array>

#include "engine/core/Fields.h"

namespace widgets::Pivot {

void Parse(std::string_view text, engine::Vec2& pivot) {
    constexpr std::array<std::string_view, 9> kNames{
        "BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight"};
    const auto* name = std::ranges::find(kNames, text);
    if (name == kNames.end()) {
        engine::ParseField(text, pivot);
        return;
    }
    const auto index = name - kNames.begin();
    // The table runs in rows of three from the bottom: "Right", index 5, gives (2, 1) / 2 = (1,
    // 0.5).
    pivot = engine::Vec2(index % 3, index / 3) / 2.0F;
}

} // namespace widgets::Pivot
