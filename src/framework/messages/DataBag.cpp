/*
 * Values enter only through Add, even from the constructor, so Get finds text as std::string
 * whether it came as a literal, a view or a string.
 */
#include "framework/messages/DataBag.h"

namespace Game {

DataBag::DataBag(const Values& values) {
    for (const auto& [key, value] : values) {
        Add(key, value);
    }
}

const std::any& DataBag::operator[](std::string_view key) const {
    // Static, so the reference returned for a missing key stays valid.
    static const std::any kNothing;
    const auto found = m_DicDatas.find(key);
    return found != m_DicDatas.end() ? found->second : kNothing;
}

void DataBag::Add(std::string_view key, std::any value) {
    if (const auto* literal = std::any_cast<const char*>(&value)) {
        // The string is complete before the assignment discards the pointer it is read from.
        value = std::string(*literal);
    } else if (const auto* view = std::any_cast<std::string_view>(&value)) {
        value = std::string(*view);
    }
    if (!key.empty()) {
        m_DicDatas[std::string(key)] = std::move(value);
    }
}

void DataBag::Remove(std::string_view key) {
    m_DicDatas.erase(std::string(key));
}

} // namespace Game
