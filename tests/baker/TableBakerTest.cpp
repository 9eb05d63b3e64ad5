/*
 * Bakes a small set of table sources in a temporary folder and checks the messages that the run
 * returns. BakeWith swaps one text into sources that otherwise bake without a message, so whatever
 * comes back stems from that one change. The test first shows that a harmless change gives no
 * message, then goes through a list of bad rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baker/tables/Tables.h"
#include "support/TemporaryFolder.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kSettings = "level 10001\nmisses 3\nstars 1 2 3\n";
const std::string kBalls = "ball 0 0 0\nball 8 5 5\n";

/// Bakes a sound set of sources in which one file has been replaced.
std::vector<std::string> BakeWith(const std::string& file, const std::string& text) {
    const TemporaryFolder folder;
    std::map<std::string, std::string> sources = {
        {"config.tsv", "c_gold\t5\nc_iapjb1\t10\t0.1\t11\t0.99\n"},
        {"globals.tsv", "1\t90\n"},
        {"languages.tsv", "10001\ten\t10\tEnglish\n10002\tde\t15\tDeutsch\n"},
        {"word-arguments.tsv", "2\t1\n"},
        {"words/en.tsv", "1\tPlay\n2\tLevel {0}\n"},
        {"words/de.tsv", "1\tSpielen\n2\tLevel {0}\n"},
        {"levels/a.levels", kSettings + kBalls}};
    // A name that is not a key here would add a file and leave the sound set whole, so it has to
    // match exactly.
    sources[file] = text;
    for (const auto& [name, content] : sources) {
        const Path path = folder.Path() / "in/Data" / name;
        std::filesystem::create_directories(path.parent_path());
        WriteFile(path, content);
    }
    Bakery bakery(folder.Path() / "in", folder.Path() / "out");
    AddTables(bakery);
    return bakery.Run(folder.Path() / "ledger");
}

TEST(TableBaker, RefusesBadRowsByFileAndLine) {
    const struct {
        std::string file;
        std::string text;
        std::string message;
    } cases[] = {
        {"levels/a.levels", kSettings + kBalls + "ball 1 5.4 5.4", ":6: ball 1 overlaps ball 8"},
        {"levels/a.levels", kSettings + kBalls + "ball 1 0 7.7", ":6: ball 1 lies off the cloth"},
        {"levels/a.levels", kSettings + kBalls + "ball 8 -3 0", ":6: ball 8 does not exist or is on"},
        {"levels/a.levels", kSettings + kBalls + "bonus -1 6", ":6: there is no pocket 6"},
        {"levels/a.levels", kSettings + kBalls + "level 10001", ":6: the id is"},
        {"levels/a.levels", kSettings + "ball 0 0 0", ":1: level 10001 lacks the cue ball or the black"},
        {"levels/a.levels", "level 10001\n" + kBalls, ":1: level 10001 needs its settings"},
        {"levels/a.levels", "level 10001\nstars 1 3 3", ":2: the thresholds must rise"},
        {"config.tsv", "# packs\nc_iapjb1\t10\t0.1\t11", ":2: expected 5 columns"},
        {"config.tsv", "c_gold\tlots", ":1: 'lots' is not a number"},
        {"words/de.tsv", "1\tSpielen\n2\tLevel {1}", ":2: '{1}' is not one of the 1 arguments"},
        {"words/de.tsv", "1\tSpiel {0}\n2\tLevel", ":1: '{0}' is not one of the 0 arguments"},
        {"words/en.tsv", "1\tPlay\n2\tLevel\n3\tNew", ":3: word 3 is missing from de.tsv"},
        {"words/de.tsv", "1\tSpielen\n1\tLos", ":2: id 1 is used twice"},
    };
    EXPECT_THAT(BakeWith("globals.tsv", "1\t45\n"), ElementsAre());
    for (const auto& [file, text, message] : cases) {
        // A single matcher in ElementsAre wants exactly one message, so a row that sets off a
        // second one fails as well.
        EXPECT_THAT(BakeWith(file, text), ElementsAre(HasSubstr(file + message)));
    }
}

} // namespace
} // namespace baker
