#include <set>

#include <fmt/format.h>

#include "baker/tables/Row.h"
#include "baker/tables/Tables.h"
#include "data/Scrambling.h"

namespace baker {
namespace {

using namespace tables;

constexpr std::size_t kCoinPackNumbers = 4;

std::string Value(const Row& row) {
    const bool isCoinPack = row.Text(0).starts_with("c_iapjb");
    row.ExpectCells(1 + (isCoinPack ? kCoinPackNumbers : 1));
    std::vector<double> numbers;
    for (std::size_t column = 1; column < row.cells.size(); ++column) {
        numbers.push_back(row.Number(column));
        if (numbers.back() < 0) {
            row.Refuse("a price or an amount cannot be negative");
        }
    }
    return isCoinPack ? fmt::format("[{}]", fmt::join(numbers, ",")) : fmt::to_string(numbers.front());
}

std::string Configuration(const Path& source) {
    std::set<std::string> names;
    std::vector<std::string> members;
    for (const Row& row : ReadRows(source, Separator::Tab)) {
        if (!names.insert(row.Text(0)).second) {
            row.Refuse(fmt::format("{} is set twice", row.Text(0)));
        }
        members.push_back(fmt::format("{}:{}", Quote(row.Text(0)), Value(row)));
    }
    return JsonTable("Configdata", {fmt::format("{{{}}}", fmt::join(members, ","))});
}

} // namespace

void AddConfiguration(Bakery& bakery) {
    const Path source = bakery.Source("Data/config.tsv");
    const Path output = bakery.Output("Data/Configdata.bytes");
    bakery.Add({{source}, {output}, [=] { WriteFile(output, Game::Scramble(Configuration(source))); }});
}

} // namespace baker
