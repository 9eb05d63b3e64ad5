#pragma once

#include "framework/util/JsonHelper.h"

#include <algorithm>
#include <map>

namespace Game {

/// A map that is stored as two lists of equal length, "_keys" and "_values".
template <class K, class V>
class SerializableDictionary {
public:
    SerializableDictionary() = default;
    explicit SerializableDictionary(std::map<K, V> target) : m_Target(std::move(target)) {}

    std::map<K, V>& Target() { return m_Target; }
    const std::map<K, V>& Target() const { return m_Target; }

    /// Throws for a missing key.
    const V& operator[](const K& key) const { return m_Target.at(key); }
    void Set(const K& key, V value) { m_Target[key] = std::move(value); }

    engine::Json ToJson() const {
        engine::Json::Array keys;
        engine::Json::Array values;
        for (const auto& [key, value] : m_Target) {
            keys.push_back(JsonHelper::Write(key));
            values.push_back(JsonHelper::Write(value));
        }
        return engine::Json::Members{{"_keys", std::move(keys)}, {"_values", std::move(values)}};
    }

    /// What the longer list has over is dropped. A repeated key throws `JsonError`.
    static SerializableDictionary FromJson(const engine::Json& json) {
        const auto keys = JsonHelper::Read<std::vector<K>>(json["_keys"]);
        const auto values = JsonHelper::Read<std::vector<V>>(json["_values"]);
        SerializableDictionary dictionary;
        for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
            if (!dictionary.m_Target.emplace(keys[index], values[index]).second) {
                throw engine::JsonError("a key is repeated: " + json["_keys"].Dump());
            }
        }
        return dictionary;
    }

    bool operator==(const SerializableDictionary&) const = default;

private:
    std::map<K, V> m_Target;
};

} // namespace Game
