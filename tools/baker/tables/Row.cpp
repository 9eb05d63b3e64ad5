/*
 * Turns a text file into rows of cells, and finished rows into JSON text. ReadRows labels each row
 * with its file and line; readers then take cells by zero-based column through Text, Number and
 * Int. Failed checks throw through Refuse, which puts that label before the reason, so the message
 * names the place in the source.
 */
#include "baker/tables/Row.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace baker::tables {
namespace {

template <typename T>
T Parse(const Row& row, std::size_t column, std::string_view kind) {
    const std::string& text = row.Text(column);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses text that is no number or is out of range, text with something left over, as in
    // '12x', and the 'inf' and 'nan' that from_chars accepts for a double.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        row.Refuse(fmt::format("'{}' is not {}", text, kind));
    }
    return value;
}

std::vector<std::string> Split(const std::string& line, Separator separator) {
    std::istringstream stream(line);
    if (separator == Separator::Spaces) {
        return {std::istream_iterator<std::string>(stream), {}};
    }
    std::vector<std::string> cells;
    // An empty cell between two tabs is kept, but a tab at the end of the line adds no cell after
    // it.
    for (std::string cell; std::getline(stream, cell, '\t');) {
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

void Row::Refuse(const std::string& reason) const {
    throw std::runtime_error(fmt::format("{}: {}", origin, reason));
}

const std::string& Row::Text(std::size_t column) const {
    if (column >= cells.size()) {
        Refuse(fmt::format("column {} is missing", column + 1));
    }
    return cells[column];
}

double Row::Number(std::size_t column) const {
    return Parse<double>(*this, column, "a number");
}

int Row::Int(std::size_t column) const {
    return Parse<int>(*this, column, "a whole number");
}

void Row::ExpectCells(std::size_t count) const {
    if (cells.size() != count) {
        Refuse(fmt::format("expected {} columns, found {}", count, cells.size()));
    }
}

std::vector<Row> ReadRows(const Path& file, Separator separator) {
    std::vector<Row> rows;
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // The number goes up before the filter below, so skipped lines count too and the origin is
        // the true line in the file.
        Row row{fmt::format("{}:{}", file.string(), ++number), Split(line, separator)};
        if (!row.cells.empty() && !row.cells.front().starts_with('#')) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        const bool plain = static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\';
        quoted += plain ? std::string(1, byte) : fmt::format("\\u{:04x}", static_cast<int>(byte));
    }
    return quoted + '"';
}

std::string JsonTable(std::string_view name, const std::vector<std::string>& rows) {
    return fmt::format("{{{}:[\n{}\n]}}\n", Quote(name), fmt::join(rows, ",\n"));
}

} // namespace baker::tables
