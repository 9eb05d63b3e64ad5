/*
 * Holds a JSON value as a variant and leaves reading and writing text to nlohmann's library, which
 * stays out of the header. `Parse` checks the nesting, lets the library read the text and copies
 * its tree with `Import`; `Dump` goes the other way through `Export`. The other methods work on
 * the variant directly and search members one by one in their stored order. Reading what is absent
 * gives an empty or null value rather than an error.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

// Nested in `Json` to reach `m_Value`, and also the visitor that `Export` hands to `std::visit`.
// The ordered kind of library value keeps members in the order of the text.
struct Json::Library {
    using Value = nlohmann::ordered_json;

    static Json Import(const Value& value) {
        if (value.is_object()) {
            Members members;
            for (const auto& [key, member] : value.items()) {
                members.emplace_back(key, Import(member));
            }
            return members;
        }
        if (value.is_array()) {
            Array items;
            std::ranges::transform(value, std::back_inserter(items), Import);
            return items;
        }
        // The library keeps non-negative integers as unsigned. One above 9223372036854775807 does
        // not fit `std::int64_t` and becomes a double, at the cost of its last digits.
        const bool tooLarge =
            value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
        if (value.is_number()) {
            return value.is_number_float() || tooLarge ? Json(value.get<double>())
                                                       : value.get<std::int64_t>();
        }
        if (value.is_string()) {
            return value.get<std::string>();
        }
        return value.is_boolean() ? Json(value.get<bool>()) : Json();
    }

    static Value Export(const Json& json) { return std::visit(Library(), json.m_Value); }

    Value operator()(std::monostate) const { return nullptr; }
    // Takes the bool, number and string; the overloads for `Array` and `Members` win for those,
    // being no templates.
    Value operator()(const auto& plain) const { return plain; }

    Value operator()(const Array& items) const {
        Value array = Value::array();
        for (const Json& item : items) {
            array.push_back(Export(item));
        }
        return array;
    }

    Value operator()(const Members& members) const {
        Value object = Value::object();
        for (const auto& [key, member] : members) {
            // `Members` may hold a key twice; the text then has it once, with the last value.
            object[key] = Export(member);
        }
        return object;
    }
};

// Goes through the shortest decimal text: 0.1f cast directly would be written as
// 0.10000000149011612, but read back from "0.1" it is the double 0.1.
Json::Json(float value) {
    const std::string digits = fmt::to_string(value);
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    m_Value = widened;
}

namespace {

/// Values are copied and destroyed recursively, so hostile nesting could exhaust the stack. The parser's own
/// depth callback costs time in proportion to the size of the container around every object, so the depth is
/// measured here, in one pass.
void RefuseDeepNesting(std::string_view text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        // Brackets within strings do not count.
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = c == '\\';
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 64 levels pass and the 65th throws. Whether brackets match is left to the parser.
            if (++depth > kDeepest) {
                throw JsonError("the JSON is nested too deeply");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

} // namespace

Json Json::Parse(std::string_view text) {
    // Has to come before the parser and `Import`, whose recursion follows the nesting.
    RefuseDeepNesting(text);
    try {
        return Library::Import(Library::Value::parse(text));
    } catch (const Library::Value::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's leading tag in square brackets, leaving the words and the
        // position.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // With `replace`, broken UTF-8 does not make the library throw.
    return Library::Export(*this).dump(indent, ' ', false, Library::Value::error_handler_t::replace);
}

// Numbers are compared as `long double` before the cast, so 3.0 gives the int 3, while 3.5 and
// 3000000000 give nothing. A double may still be rounded to a float.
template <class T>
std::optional<T> Json::Get() const {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        const T* value = std::get_if<T>(&m_Value);
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    } else {
        // A long double holds every 64-bit integer and every double exactly.
        long double number = std::numeric_limits<long double>::quiet_NaN();
        if (const auto* integer = std::get_if<std::int64_t>(&m_Value)) {
            number = static_cast<long double>(*integer);
        } else if (const auto* real = std::get_if<double>(&m_Value)) {
            number = *real;
        }
        const bool fits =
            number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
        if (!fits || (std::integral<T> && number != std::trunc(number))) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
}

// The template's body is visible only here, so a further type for `Get` needs its own line.
template std::optional<bool> Json::Get() const;
template std::optional<int> Json::Get() const;
template std::optional<std::int64_t> Json::Get() const;
template std::optional<float> Json::Get() const;
template std::optional<double> Json::Get() const;
template std::optional<std::string> Json::Get() const;

const Json::Array& Json::Items() const {
    // Static, so that the returned reference outlives the call.
    static const Array kNone;
    return IsArray() ? std::get<Array>(m_Value) : kNone;
}

const Json::Members& Json::Entries() const {
    static const Members kNone;
    return IsObject() ? std::get<Members>(m_Value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const auto found = std::ranges::find(Entries(), key, &Members::value_type::first);
    return found != Entries().end() ? found->second : kNull;
}

bool Json::Has(std::string_view key) const {
    return std::ranges::find(Entries(), key, &Members::value_type::first) != Entries().end();
}

void Json::Set(std::string_view key, Json value) {
    // `emplace` discards a value of another kind. A known key keeps its place in the order; a new
    // one goes last.
    Members& members = IsObject() ? std::get<Members>(m_Value) : m_Value.emplace<Members>();
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    if (found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
}

void Json::Append(Json item) {
    (IsArray() ? std::get<Array>(m_Value) : m_Value.emplace<Array>()).push_back(std::move(item));
}

void Json::Erase(std::string_view key) {
    if (IsObject()) {
        std::erase_if(std::get<Members>(m_Value), [key](const auto& member) { return member.first == key; });
    }
}

// Compares kind and order too: the integer 1 differs from the double 1.0, and the same members in
// another order are not equal.
bool Json::operator==(const Json& other) const = default;

} // namespace engine
