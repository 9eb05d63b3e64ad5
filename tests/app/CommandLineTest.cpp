/*
 * Runs the built programs as child processes and checks what a caller sees of them: exit codes,
 * standard error and the driver's JSON answers. The first test feeds bad options and bad data
 * folders to both programs, the second feeds bad commands to the driver, and the last makes a save
 * fail. Data folders given by option lie in a temporary folder, so a test's cases share what was
 * planted there.
 */
#include "app/DataFolder.h"
#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(CommandLine, TheGameSaysWhyItCannotStart) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    // The text is cut off inside a string, and its "secret" must not turn up in the error message.
    folder.Write("malformed/settings.json", R"({"password": "secret)");
    folder.Write("mistyped/settings.json", R"({"advert": "all"})");
    folder.Write("misvalued/settings.json", R"({"adverts": "many"})");
    std::filesystem::create_symlink(folder.Path() / "nowhere", folder.Path() / "dangling");
    // Holds the folder for as long as this object lives, so the programs started in the loop find
    // it in use.
    const app::DataFolder taken(folder.Path() / "taken");

    struct Case {
        std::string program;
        std::string option;
        int exitCode;
        // A part of what standard error must contain.
        std::string message;
        // Placed before the program in the command, so it can unset or set variables for that one
        // case.
        std::vector<std::string> environment = {};
    };
    const std::string dataDir = "--data-dir=" + folder.Path().string();
    // The two `billiards` cases with a data folder also show the order of the start: a usable
    // folder gets as far as the missing display, while a taken one is refused before that.
    for (const Case& each : std::vector<Case>{
             {"billiards", "--frobnicate", 2, "--frobnicate"},
             {"billiards", "--size=big", 2, "WxH"},
             {"billiards", "--set=adverts=many", 2, "rewarded, all and none"},
             {"billiards", dataDir, 1, "display"},
             {"billiards", dataDir + "/taken", 1, "another copy"},
             {"billiards-drive", dataDir + "/file/under", 1, "cannot be written"},
             {"billiards-drive", dataDir + "/taken", 1, "another copy"},
             {"billiards-drive", dataDir + "/malformed", 1, "settings.json"},
             {"billiards-drive", dataDir + "/mistyped", 1, "no setting \"advert\""},
             {"billiards-drive", dataDir + "/misvalued", 1,
              "misvalued/settings.json: the setting \"adverts\" is one of rewarded, all and none"},
             {"billiards-drive", dataDir + "/dangling", 1,
              fmt::format("{0}/dangling is a link to {0}/nowhere, which does not exist",
                          folder.Path().string())},
             {"billiards",
              "--fullscreen",
              1,
              "XDG_DATA_HOME is not a full path and HOME is not set",
              {"-u", "HOME", "XDG_DATA_HOME=relative"}},
         }) {
        // Without these variables no display can be found, so `billiards` ends with an error even
        // on a machine that has a screen.
        std::vector<std::string> command{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR"};
        command.insert(command.end(), each.environment.begin(), each.environment.end());
        command.insert(command.end(), {Process::Built(each.program), each.option});
        Process program(command);
        EXPECT_EQ(program.Wait(), each.exitCode) << each.option;
        // The check for "secret" runs in every case, though only the malformed settings contain
        // it: the message names that file without quoting it.
        EXPECT_THAT(program.Errors(),
                    testing::AllOf(HasSubstr(each.message), testing::Not(HasSubstr("secret"))));
    }
}

TEST(CommandLine, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
    // The bad lines cover an unknown command, a missing number, one that is not finite, too many
    // numbers, a target and a window that are not there, and a blank line.
    Process driver(
        {Process::Built("billiards-drive")},
        "dance\nwait\nwait nan\ndown 1 2 3\ntap nothing\nuntil NoWindow 1\n\nwait 1\nquit\nstate\n");
    EXPECT_EQ(driver.Wait(), 0);
    const std::string output = driver.Output();
    std::vector<bool> answers;
    for (const std::string_view line : engine::Split(output, "\n")) {
        answers.push_back(engine::Json::Parse(line)["ok"] == true);
    }
    // Ten lines go in and eight answers come out: the blank line gets none, nor does `state`,
    // which comes after `quit`. That `wait 1` succeeds shows that the bad lines before it did no
    // lasting harm.
    EXPECT_THAT(answers, testing::ElementsAre(false, false, false, false, false, false, true, true));
}

// The driver has no display: a save that fails at quit is told on standard error, at the `quit` command and
// at the end of input alike.
TEST(CommandLine, TheDriverSaysOnStandardErrorWhenTheSaveAtQuitFails) {
    const TemporaryFolder folder;
    const std::string dataDir = "--data-dir=" + folder.Path().string();
    // A clean run first shows that the folder can be saved to, so the failures below come from the
    // planted folder alone.
    ASSERT_EQ(Process({Process::Built("billiards-drive"), dataDir}, "until LobbyWindow\n").Wait(), 0);
    // A folder in the place of the save's temporary file: the write fails as on a full disk.
    std::filesystem::create_directories(folder.Path() / "brivso/plca.txt.new");
    // The planted folder stays for both runs. The first ends by `quit`, the second by running out
    // of input.
    for (const std::string input : {"until LobbyWindow\nquit\nstate\n", "until LobbyWindow\n"}) {
        Process driver({Process::Built("billiards-drive"), dataDir}, input);
        EXPECT_EQ(driver.Wait(), 1) << input;
        EXPECT_THAT(driver.Errors(), HasSubstr("since the last save could not be kept")) << input;
    }
}

} // namespace
