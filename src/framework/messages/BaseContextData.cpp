/*
 * Stores actions by key beside the inherited values, which pass through the DataBag constructor
 * and so lose empty keys and turn text into std::string; data is kept as given.
 */
#include "framework/messages/BaseContextData.h"

namespace Game {

BaseContextData::BaseContextData(std::string name, std::any data, const Values& values)
    : DataBag(values), name(std::move(name)), data(std::move(data)) {}

void BaseContextData::AddAction(std::string_view key, std::function<void()> action) {
    if (!key.empty() && action) {
        m_DicActions[std::string(key)] = std::move(action);
    }
}

void BaseContextData::RemoveAction(std::string_view key) {
    m_DicActions.erase(std::string(key));
}

std::function<void()> BaseContextData::GetAction(std::string_view key) const {
    const auto found = m_DicActions.find(key);
    // A copy, so it can still be run after the key is removed or replaced.
    return found != m_DicActions.end() ? found->second : nullptr;
}

} // namespace Game
