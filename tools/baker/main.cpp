/*
 * Bakes the game's assets from the command line. It first gathers the jobs for plain files, fonts,
 * sounds, tables and pictures, then runs them together in one call, because `Run` deletes any
 * output that no job has claimed. The exit code is 0 on success, 1 on failure and 2 for wrong
 * arguments.
 */
#include "baker/Bakery.h"
#include "baker/pictures/Pictures.h"
#include "baker/sound/Sounds.h"
#include "baker/tables/Tables.h"

#include <fmt/format.h>

namespace {

/// Scenes, templates and shaders are loaded as they are written.
void AddPlainFiles(baker::Bakery& bakery) {
    for (const char* extension : {".xml", ".glsl"}) {
        for (const baker::Path& source : bakery.Find("", extension)) {
            bakery.AddCopy(source, bakery.OutputFor(source, extension));
        }
    }
}

/// The game carries its fonts, so that it looks the same on a machine that lacks them.
void AddFonts(baker::Bakery& bakery) {
    // These lie outside the source folder, so their outputs are named by hand. A font that is not
    // installed shows up as one failed job; the others still run.
    const baker::Path installed = "/usr/share/fonts/truetype";
    bakery.AddCopy(installed / "lato/Lato-Black.ttf", bakery.Output("Fonts/Heavy.ttf"));
    bakery.AddCopy(installed / "lato/Lato-Semibold.ttf", bakery.Output("Fonts/Plain.ttf"));
    bakery.AddCopy(installed / "wqy/wqy-microhei.ttc", bakery.Output("Fonts/Fallback.ttc"));
}

} // namespace

// The handler at the end catches what is thrown while jobs are being added, such as a malformed
// drawing, before anything has been baked.
int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "usage: billiards-bake SOURCE_FOLDER OUTPUT_FOLDER LEDGER_FILE\n");
        return 2;
    }
    baker::Bakery bakery(argv[1], argv[2]);
    AddPlainFiles(bakery);
    AddFonts(bakery);
    baker::AddSounds(bakery);
    baker::AddTables(bakery);
    baker::AddPictures(bakery);

    const std::vector<std::string> failures = bakery.Run(argv[3]);
    for (const std::string& failure : failures) {
        fmt::print(stderr, "{}\n", failure);
    }
    return failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
