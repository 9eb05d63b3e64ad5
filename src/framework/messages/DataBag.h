#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// Values of any type by name. An empty key is never stored, and text is always kept as `std::string`.
class DataBag {
public:
    using Values = std::map<std::string, std::any, std::less<>>;

    DataBag() = default;
    explicit DataBag(const Values& values);

    /// Empty if there is no such key.
    const std::any& operator[](std::string_view key) const;

    /// Nothing if there is no such key, or its value is not exactly a `T`.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const T* value = std::any_cast<T>(&(*this)[key]);
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    }

    /// Adds or replaces.
    void Add(std::string_view key, std::any value);
    void Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const { return m_DicDatas.contains(key); }

    Values::const_iterator begin() const { return m_DicDatas.begin(); }
    Values::const_iterator end() const { return m_DicDatas.end(); }

private:
    Values m_DicDatas;
};

} // namespace Game
