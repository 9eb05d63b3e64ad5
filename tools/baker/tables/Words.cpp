/*
 * Bakes the word table of each language and the table of global values from tab-separated sources.
 * AddWords reads the language list at once, because its rows decide which jobs exist, then adds
 * one job for the globals and one for each language. A language's job compares its words with the
 * English ones and with the argument counts before it writes, so a mismatch throws and WriteFile
 * is not reached.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "baker/tables/Row.h"
#include "baker/tables/Tables.h"

namespace baker {
namespace {

using namespace tables;

constexpr int kFirstWordTable = 10001;

using RowsById = std::map<int, Row>;

RowsById ReadById(const Path& file) {
    RowsById rows;
    for (const Row& row : ReadRows(file, Separator::Tab)) {
        row.ExpectCells(2);
        // When the id is taken, emplace leaves the map as it was and reports false, so the later
        // of the two rows is the one refused.
        if (!rows.emplace(row.Int(0), row).second) {
            row.Refuse(fmt::format("id {} is used twice", row.Int(0)));
        }
    }
    return rows;
}

void CheckPlaceholders(const Row& word, int supplied) {
    const std::string& text = word.Text(1);
    // A placeholder that passes is three characters long, so the search resumes just behind it.
    // With two arguments supplied, '{0}' and '{1}' pass and '{2}' is refused; with none supplied,
    // a brace of either kind is refused.
    for (std::size_t at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}", at + 3)) {
        const std::string found = text.substr(at, 3);
        const bool wellFormed = found.size() == 3 && found[0] == '{' && found[2] == '}';
        if (!wellFormed || found[1] < '0' || found[1] >= '0' + supplied) {
            word.Refuse(
                fmt::format("'{}' is not one of the {} arguments that word-arguments.tsv gives word {}",
                            found, supplied, word.Text(0)));
        }
    }
}

std::string WordTable(const std::string& name, const Path& source, const Path& english,
                      const Path& arguments) {
    const RowsById supplied = ReadById(arguments);
    const RowsById originals = ReadById(english);
    const RowsById words = ReadById(source);
    // The ids must match both ways: this loop finds English words that the language lacks, and the
    // next one finds words that English lacks.
    for (const auto& [id, original] : originals) {
        if (!words.contains(id)) {
            original.Refuse(fmt::format("word {} is missing from {}", id, source.filename().string()));
        }
    }
    std::vector<std::string> rows;
    for (const auto& [id, word] : words) {
        if (!originals.contains(id)) {
            word.Refuse(fmt::format("word {} is missing from {}", id, english.filename().string()));
        }
        // A word without a row in the arguments table takes no arguments.
        CheckPlaceholders(word, supplied.contains(id) ? supplied.at(id).Int(1) : 0);
        rows.push_back(fmt::format(R"({{"c_id":{},"c_words":{}}})", id, Quote(word.Text(1))));
    }
    return JsonTable(name, rows);
}

/// The global values and the languages share a table; the id tells them apart.
std::string GlobalTable(const Path& values, const std::vector<Row>& languages) {
    std::vector<std::string> rows;
    const auto add = [&rows](int id, const std::string& data) {
        rows.push_back(fmt::format(R"({{"ID":{},"c_data":{}}})", id, Quote(data)));
    };
    for (const auto& [id, value] : ReadById(values)) {
        // Global values stay below 10001, where the ids of the languages begin, so the two kinds
        // cannot collide in the shared table.
        if (id >= kFirstWordTable) {
            value.Refuse(fmt::format("ids from {} up belong to the languages", kFirstWordTable));
        }
        add(id, fmt::to_string(value.Number(1)));
    }
    for (const Row& language : languages) {
        // The name is joined to a number with a comma below, so a comma inside the name would make
        // the parts ambiguous.
        if (language.Int(0) < kFirstWordTable || language.Text(3).find(',') != std::string::npos) {
            language.Refuse(
                fmt::format("expected a table from {} up and a name without a comma", kFirstWordTable));
        }
        add(language.Int(0), fmt::format("{},{}", language.Text(3), language.Int(2)));
    }
    return JsonTable("Globaldata", rows);
}

} // namespace

void AddWords(Bakery& bakery) {
    const Path values = bakery.Source("Data/globals.tsv");
    const Path languageList = bakery.Source("Data/languages.tsv");
    const Path globals = bakery.Output("Data/Globaldata");
    const std::vector<Row> languages = ReadRows(languageList, Separator::Tab);
    bakery.Add(
        {{values, languageList}, {globals}, [=] { WriteFile(globals, GlobalTable(values, languages)); }});

    const Path english = bakery.Source("Data/words/en.tsv");
    const Path arguments = bakery.Source("Data/word-arguments.tsv");
    for (const Row& language : languages) {
        const std::string& name = language.Text(0);
        const Path source = bakery.Source("Data/words") / (language.Text(1) + ".tsv");
        const Path output = bakery.Output("Data/words") / name;
        // The job holds copies, so it stays valid after the loop has moved on; `name` is a
        // reference, but [=] copies the string behind it.
        bakery.Add({{source, english, arguments}, {output}, [=] {
                        WriteFile(output, WordTable(name, source, english, arguments));
                    }});
    }
}

} // namespace baker
