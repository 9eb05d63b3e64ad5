#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order they were added.
///
///     Json ball = Json::Members{{"id", 8}, {"x", 1.5}};
///     int id = ball["id"].Get<int>().value_or(0);
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : m_Value(value) {}
    Json(float value); ///< Written with no more digits than a float needs.
    Json(double value) : m_Value(value) {}
    Json(const char* value) : m_Value(std::string(value)) {}
    Json(std::string_view value) : m_Value(std::string(value)) {}
    Json(std::string value) : m_Value(std::move(value)) {}
    Json(Array items) : m_Value(std::move(items)) {}
    Json(Members members) : m_Value(std::move(members)) {}

    template <std::integral T>
    Json(T value) : m_Value(static_cast<std::int64_t>(value)) {}

    template <std::convertible_to<Json> T>
    Json(const std::vector<T>& items) : m_Value(Array(items.begin(), items.end())) {}

    /// Throws `JsonError`, with the line and column, for malformed or too deeply nested text.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Compact, or on several lines with `indent` blanks a level. Broken UTF-8 is replaced.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_Value); }
    bool IsObject() const { return std::holds_alternative<Members>(m_Value); }

    /// As a bool, int, std::int64_t, float, double or std::string. Nothing if the value is of another kind
    /// or does not fit; a number is an integer if it has no fraction.
    template <class T>
    std::optional<T> Get() const;

    /// Empty unless this is an array, or an object.
    const Array& Items() const;
    const Members& Entries() const;

    /// The member, or null if there is none.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    /// These turn any other kind of value into an empty object, or array, first.
    void Set(std::string_view key, Json value);
    void Append(Json item);

    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    struct Library;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> m_Value;
};

} // namespace engine
