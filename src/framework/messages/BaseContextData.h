#pragma once

#include "framework/messages/DataBag.h"

#include <functional>

namespace Game {

/// What is handed to a scene or a window as it opens: a name, one free value, and values and actions by key.
class BaseContextData : public DataBag {
public:
    BaseContextData() = default;
    explicit BaseContextData(std::string name, std::any data = {}, const Values& values = {});

    /// Adds or replaces. An empty key or action is ignored.
    void AddAction(std::string_view key, std::function<void()> action);
    void RemoveAction(std::string_view key);
    bool ContainsActionKey(std::string_view key) const { return m_DicActions.contains(key); }

    /// Empty if there is no such action.
    std::function<void()> GetAction(std::string_view key) const;

    std::string name;
    std::any data;

private:
    std::map<std::string, std::function<void()>, std::less<>> m_DicActions;
};

} // namespace Game
