/*
 * Turns the command line of the game or of its driver into Options, or into an exit code when the
 * run ends there. The parser first gathers the size and the settings as plain strings; they are
 * checked and converted only once the whole line has parsed, and their complaints come as
 * `std::invalid_argument` beside the parser's own errors. Application runs CheckSetting over the
 * merged settings too, so the command line and the settings file answer to one list of keys.
 */
#include "app/Options.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <array>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr std::array<std::string_view, 5> kSettingKeys{"probe_url", "server_url", "account", "password",
                                                       "adverts"};

// Splits at the first equals sign, so a value may hold more of them: "password=a=b" sets "a=b". A
// key given twice keeps the later value.
void AddSetting(Settings& settings, std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::invalid_argument("--set takes KEY=VALUE");
    }
    const std::string key(assignment.substr(0, equals));
    settings[key] = assignment.substr(equals + 1);
    CheckSetting(key, settings[key]);
}

} // namespace

glm::ivec2 ParseSize(std::string_view text) {
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    const std::vector<std::string_view> sides = engine::Split(text, "x");
    // Zero lies below the smallest side, so a text without exactly two parts, such as "1920", ends
    // in the range check and its one message.
    glm::ivec2 size(0);
    if (sides.size() == 2) {
        engine::ParseField(sides[0], size.x);
        engine::ParseField(sides[1], size.y);
    }
    if (std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        throw std::invalid_argument(fmt::format("a size is WxH, each from {} to {}", kSmallest, kLargest));
    }
    return size;
}

void CheckSetting(std::string_view key, std::string_view value) {
    if (std::ranges::find(kSettingKeys, key) == kSettingKeys.end()) {
        throw std::invalid_argument(
            fmt::format("there is no setting \"{}\"; there are {}", key, fmt::join(kSettingKeys, ", ")));
    }
    if (key == "adverts" && value != "rewarded" && value != "all" && value != "none") {
        throw std::invalid_argument("the setting \"adverts\" is one of rewarded, all and none");
    }
}

std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv) {
    Options options;
    std::string dataFolder;
    std::optional<std::string> size;
    std::vector<std::string> assignments;

    CLI::App parser(
        program == Program::Game
            ? "Cue & Rail, a billiards game."
            : "Plays Cue & Rail without a window: one command a line in, one JSON answer a line out.");
    parser.set_version_flag("--version", "Cue & Rail " BILLIARDS_VERSION);
    parser.add_option("--data-dir", dataFolder, "Where the save and the settings are kept")->type_name("DIR");
    parser.add_option("--size", size, "The size of the picture in pixels")->type_name("WxH");
    // Each --set takes a single assignment and is repeated for more, so it does not swallow the
    // argument after it.
    parser
        .add_option("--set", assignments,
                    fmt::format("One of the settings {}", fmt::join(kSettingKeys, ", ")))
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // An option of the other program is not registered, so the parser refuses it as unknown.
    if (program == Program::Game) {
        parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    } else {
        parser.add_option("--seed", options.seed, "The seed of all chance in the run")->type_name("N");
        parser.add_option("--now", options.now, "The calendar's time at the start")->type_name("UNIX");
        parser.add_flag_callback(
            "--no-guides", [&options] { options.guides = false; }, "Leave out the tutorial");
    }

    try {
        parser.parse(argc, argv);
        options.dataFolder = dataFolder;
        if (size) {
            options.size = ParseSize(*size);
        }
        for (const std::string& assignment : assignments) {
            AddSetting(options.settings, assignment);
        }
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as a ParseError too: exit prints them and gives 0. The library's
        // various codes for real errors all become 2.
        return parser.exit(error) == 0 ? 0 : kUsageError;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\nRun with --help for more information.\n", error.what());
        return kUsageError;
    }
    return options;
}

} // namespace app
