#pragma once

#include "framework/messages/BaseContextData.h"

namespace Game {

/// What a window is handed as it is shown.
///
///     ShowWindow<GetCoinWindow>(UIWindowContextData("get_coin").With("coin", 100));
class UIWindowContextData : public BaseContextData {
public:
    using BaseContextData::BaseContextData;

    UIWindowContextData& With(std::string_view key, std::any value) {
        Add(key, std::move(value));
        return *this;
    }

    UIWindowContextData& WithAction(std::string_view key, std::function<void()> action) {
        AddAction(key, std::move(action));
        return *this;
    }
};

/// Empty for a window that is shown without data.
using ShowData = std::optional<UIWindowContextData>;

} // namespace Game
