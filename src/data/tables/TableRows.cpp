/*
 * Walks through a table's rows for the loaders and turns their failures into errors that say where
 * the data is wrong.
 */
#include "data/tables/TableRows.h"

#include "engine/core/Assets.h"

#include <fmt/format.h>

namespace Game {

void ForEachRow(const engine::Json& rows, std::string_view file,
                const std::function<void(const engine::Json&)>& read) {
    const std::string place = engine::Assets::Locate(file);
    if (!rows.IsArray()) {
        throw engine::AssetError(fmt::format("{}: the table is missing or has no rows", place));
    }
    int number = 0;
    for (const engine::Json& row : rows.Items()) {
        // Counted before reading, so the first row is reported as row 1.
        ++number;
        try {
            read(row);
        } catch (const engine::AssetError&) {
            throw; // about another table, which this row names
        } catch (const std::exception& error) {
            throw engine::AssetError(fmt::format("{}, row {}: {}", place, number, error.what()));
        }
    }
}

} // namespace Game
