#pragma once

#include <stdexcept>

#include "baker/Bakery.h"

namespace baker::tables {

/// One line of a table's source, which knows where it came from.
struct Row {
    std::string origin; ///< File and line.
    std::vector<std::string> cells;

    [[noreturn]] void Refuse(const std::string& reason) const;

    /// These refuse a cell that is missing or is not what is asked for.
    const std::string& Text(std::size_t column) const;
    double Number(std::size_t column) const;
    int Int(std::size_t column) const;
    void ExpectCells(std::size_t count) const;
};

enum class Separator { Tab, Spaces };

/// The lines of the file, without the empty ones and those that start with '#'.
std::vector<Row> ReadRows(const Path& file, Separator separator);

/// The text as a JSON string.
std::string Quote(std::string_view text);

/// A JSON object whose one member, `name`, is the array of these objects.
std::string JsonTable(std::string_view name, const std::vector<std::string>& rows);

} // namespace baker::tables
