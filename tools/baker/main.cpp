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

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "usage: billiards-bake SOURCE_FOLDER OUTPUT_FOLDER LEDGER_FILE\n");
        return 2;
    }
    baker::Bakery bakery(argv[1], argv[2]);
    AddPlainFiles(bakery);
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
