#pragma once

#include "engine/core/Json.h"

namespace Game {

/// Plain values and lists of them convert by themselves. Another class joins in with a member
/// `Json ToJson() const` and a static `FromJson(const Json&)`.
namespace JsonHelper {

enum class JsonLib {
    Mapper,    ///< Writes compactly.
    Converter, ///< Writes indented.
};

template <class T>
engine::Json Write(const T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::convertible_to<T, engine::Json>) {
        return value;
    } else {
        engine::Json::Array items;
        for (const auto& item : value) {
            items.push_back(Write(item));
        }
        return items;
    }
}

/// Throws `JsonError` if `json` is not a `T`.
template <class T>
T Read(const engine::Json& json) {
    if constexpr (requires { T::FromJson(json); }) {
        return T::FromJson(json);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        if (const std::optional<T> value = json.Get<T>()) {
            return *value;
        }
    } else if (json.IsArray() || json.IsNull()) {
        T list;
        for (const engine::Json& item : json.Items()) {
            list.push_back(Read<typename T::value_type>(item));
        }
        return list;
    }
    throw engine::JsonError("a value is of the wrong kind: " + json.Dump());
}

template <class T>
std::string ToJson(const T& value, JsonLib library) {
    constexpr int kIndent = 2;
    return Write(value).Dump(library == JsonLib::Mapper ? -1 : kIndent);
}

/// Nothing gives nothing, not the text "null".
template <class T>
std::optional<std::string> ToJson(const std::optional<T>& value, JsonLib library) {
    return value ? std::optional(ToJson(*value, library)) : std::nullopt;
}

/// An empty text gives an empty `T`; a malformed one throws `JsonError`. Both libraries read alike.
template <class T>
T ToObject(std::string_view json, JsonLib /*library*/) {
    return json.empty() ? T() : Read<T>(engine::Json::Parse(json));
}

} // namespace JsonHelper

using JsonHelper::JsonLib;

} // namespace Game
