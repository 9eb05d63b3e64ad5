#pragma once

#include "engine/core/Json.h"

#include <functional>

namespace Game {

/// Hands `read` each row of a shipped table. If `rows` is no array, or `read` throws, this throws an
/// `AssetError` that names the file and the row.
void ForEachRow(const engine::Json& rows, std::string_view file,
                const std::function<void(const engine::Json&)>& read);

/// Adds a row to a table's map, and throws if its id is taken.
template <class Map>
void AddRow(Map& table, int id, typename Map::mapped_type row) {
    if (!table.emplace(id, std::move(row)).second) {
        throw std::runtime_error("id " + std::to_string(id) + " is used twice");
    }
}

} // namespace Game
