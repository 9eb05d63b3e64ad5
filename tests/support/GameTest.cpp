/*
 * Drives the whole game with text commands, on a calendar that the test moves itself. `Launch`
 * first quits any running game, then adds the time away and builds a new driver from the same
 * `options`, so files in the data folder carry over from run to run. `Quit` stores the clock back
 * into `options`, which joins the runs into one timeline.
 */
#include "support/GameTest.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {

constexpr double kNoonOnNewYear2030 = 1893499200;

} // namespace

GameTest::GameTest() {
    options.dataFolder = dataFolder.Path();
    options.now = kNoonOnNewYear2030;
    options.guides = false;
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Launch(double secondsAway) {
    Quit();
    *options.now += secondsAway;
    game.emplace(options);
}

void GameTest::Start(double secondsAway) {
    Launch(secondsAway);
    Do("until LobbyWindow");
}

void GameTest::Quit() {
    if (game) {
        // Must come before the reset: the next launch counts its time away from here.
        options.now = engine::Time::UnixNow();
        game.reset();
        // Checked after the reset, so that errors logged while quitting count too.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

engine::Json GameTest::Do(std::string_view commands) {
    engine::Json answer;
    for (const std::string_view command : engine::Split(commands, ";")) {
        answer = game.value().Execute(command);
        if (answer["ok"] != true) {
            throw std::runtime_error(fmt::format("\"{}\" failed: {}\n{}", command, answer["error"].Dump(),
                                                 game->Execute("state").Dump()));
        }
    }
    return answer;
}

bool GameTest::Refuses(std::string_view command) {
    return game.value().Execute(command)["ok"] == false;
}

bool GameTest::IsShown(std::string_view windowClass) {
    const engine::Json state = State();
    return std::ranges::count(state["windows"].Items(), engine::Json(windowClass)) > 0;
}

std::vector<std::string> GameTest::TakeErrors() {
    std::vector<std::string> errors = engine::Log::Errors();
    engine::Log::ClearErrors();
    return errors;
}
