#pragma once

#include "engine/core/Json.h"

#include <charconv>

/// Strict reading of records. Everything here throws `JsonError` at a value of the wrong kind.
namespace Game::JsonFields {

/// The number that the whole text spells, if it does and the number fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

[[noreturn]] inline void Refuse(std::string_view key) {
    throw engine::JsonError(std::string(key) + " is missing or malformed");
}

inline void ExpectObject(const engine::Json& json) {
    if (!json.IsObject()) {
        throw engine::JsonError("expected an object");
    }
}

/// Leaves `field` alone when the record has no such member.
template <class T>
void Read(const engine::Json& record, std::string_view key, T& field) {
    if (const std::optional<T> value = record[key].Get<T>()) {
        field = *value;
    } else if (record.Has(key)) {
        Refuse(key);
    }
}

/// Empty when the record has no such member.
inline const engine::Json::Array& Items(const engine::Json& record, std::string_view key) {
    if (record.Has(key) && !record[key].IsArray()) {
        Refuse(key);
    }
    return record[key].Items();
}

/// A number that may also be written as a string. `name` is for the message.
template <class T>
T ToNumber(const engine::Json& value, std::string_view name) {
    const std::optional<std::string> text = value.Get<std::string>();
    const std::optional<T> number = text ? ParseNumber<T>(*text) : value.Get<T>();
    if (!number) {
        Refuse(name);
    }
    return *number;
}

/// A string, or a number as its digits.
inline std::string ToText(const engine::Json& value, std::string_view name) {
    if (value.Get<double>()) {
        return value.Dump();
    }
    const std::optional<std::string> text = value.Get<std::string>();
    if (!text) {
        Refuse(name);
    }
    return *text;
}

template <class T>
T Number(const engine::Json& record, std::string_view key) {
    return ToNumber<T>(record[key], key);
}

template <class T>
std::vector<T> Numbers(const engine::Json& record, std::string_view key) {
    std::vector<T> numbers;
    for (const engine::Json& item : Items(record, key)) {
        numbers.push_back(ToNumber<T>(item, key));
    }
    return numbers;
}

inline std::string Text(const engine::Json& record, std::string_view key) {
    return ToText(record[key], key);
}

} // namespace Game::JsonFields
