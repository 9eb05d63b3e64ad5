#include "data/Scrambling.h"
#include "driver/Interface.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "services/log/CueFileLogOutput.h"
#include "support/GameTest.h"
#include "support/Process.h"

#include <csignal>

namespace {

using engine::Vec2;

/// The real program on a display of its own, worked by real mouse events. The driver rehearses first, to
/// find out where things are.
class RealWindow : public GameTest {
protected:
    static constexpr glm::ivec2 kSize{960, 540};

    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); }));
        ASSERT_TRUE(server.IsRunning()) << server.Errors();
        display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
    }

    void TearDown() override {
        server.Signal(SIGTERM);
        server.Wait();
    }

    static std::string MoveTo(Vec2 point) {
        return fmt::format("mousemove {:.0f} {:.0f}", point.x, kSize.y - point.y);
    }

    void Drag(Vec2 from, Vec2 to) const {
        const std::string script =
            fmt::format("xdotool {} mousedown 1 {} mouseup 1 sleep 0.7", MoveTo(from), MoveTo(to));
        std::vector<std::string> command{display};
        for (const std::string_view word : engine::Split(script, " ")) {
            command.emplace_back(word);
        }
        ASSERT_EQ(Process(command).Wait(), 0);
    }

    Process server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                    fmt::format("{}x{}x24", kSize.x, kSize.y)}};
    std::string display;
};

TEST_F(RealWindow, ALevelIsWonWithTheMouseAndATerminationKeepsIt) {
    options.size = kSize;
    Start();
    const Vec2 arcade = driver::TouchPointOf("btn_Arcade");
    Do("tap btn_Arcade; until GamePlaySingleWindow; wait 1");
    const Vec2 arm = driver::TouchPointOf("bg_ball_arm");
    const engine::Json::Array onScreen = State()["table"]["balls"].Items().at(1)["screen"].Items();
    const Vec2 black(*onScreen.at(0).Get<float>(), *onScreen.at(1).Get<float>());
    Quit();

    const TemporaryFolder home;
    options.dataFolder = home.Path() / "cue-and-rail";
    Process game({display, "XDG_DATA_HOME=" + home.Path().string(), "SDL_AUDIODRIVER=no-such-device",
                  Process::Built("billiards"), fmt::format("--size={}x{}", kSize.x, kSize.y)});
    const auto hasPassed = [&] {
        const std::string save = engine::Files::Read(options.dataFolder / "brivso/plca.txt").value_or("");
        return Game::Scramble(save).find("\"PassLvID\":10001") != std::string::npos;
    };
    const auto hasEntered = [&] {
        std::error_code missing;
        for (const auto& log : std::filesystem::directory_iterator(
                 options.dataFolder / Game::CueFileLogOutput::LogPath, missing)) {
            if (engine::Files::Read(log.path()).value_or("").find("levelId = 10001") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // However slow the machine is: each gesture does no harm while the game is not ready for it. Only the
    // table's gestures wait for the level, since in the lobby they would land on the other modes.
    ASSERT_TRUE(Eventually([&] {
        Drag(arcade, arcade);
        return hasEntered() || !game.IsRunning();
    }));
    ASSERT_TRUE(Eventually([&] {
        Drag(black, black);
        Drag(arm, arm - Vec2(0, 100));
        return hasPassed() || !game.IsRunning();
    }));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    Start();
    EXPECT_EQ(State()["player"]["passed"], 10001);
}

} // namespace
