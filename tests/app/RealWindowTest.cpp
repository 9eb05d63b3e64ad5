#include "app/DataFolder.h"
#include "data/Scrambling.h"
#include "driver/Interface.h"
#include "engine/core/Fields.h"
#include "engine/render/Image.h"
#include "framework/AppConst.h"
#include "game/menus/MenuTest.h"
#include "support/Process.h"

#include <algorithm>
#include <bit>
#include <csignal>

namespace {

using engine::Vec2;

/// The real program on a display of its own, worked by real mouse events. The driver rehearses first, to
/// find out where things are.
/// What the game logged, for a failure's message.
std::string GameLog(const std::filesystem::path& dataFolder) {
    std::string log;
    std::error_code ignored;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(dataFolder / "RovOdozLog", ignored)) {
        log += engine::Files::Read(file.path()).value_or("");
    }
    return log;
}

/// Copies of the programs in `copy`, beside assets that are those the build installed but for the level
/// layouts, which read `layouts`.
void CopyProgramsWithLayouts(const TemporaryFolder& copy, const std::string& layouts) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(Process::Built("")).parent_path().parent_path() / "share/cue-and-rail";
    const fs::path assets = copy.Path() / "share/cue-and-rail";
    fs::create_directories(assets / "Data");
    for (const fs::path& from : {shipped, shipped / "Data"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != "Data") {
                fs::create_symlink(entry.path(), assets / fs::relative(entry.path(), shipped));
            }
        }
    }
    fs::remove(assets / "Data/level.json");
    copy.Write("share/cue-and-rail/Data/level.json", layouts);
    fs::create_directories(copy.Path() / "bin");
    for (const char* program : {"billiards", "billiards-drive"}) {
        fs::copy_file(Process::Built(program), copy.Path() / "bin" / program);
    }
}

std::string ShippedLayouts() {
    const std::filesystem::path bin = std::filesystem::path(Process::Built("")).parent_path();
    return engine::Files::Read(bin.parent_path() / "share/cue-and-rail/Data/level.json").value();
}

class RealWindow : public MenuTest {
protected:
    static constexpr glm::ivec2 kSize{960, 540};

    explicit RealWindow(glm::ivec2 screenSize = kSize)
        : screen(screenSize),
          server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                  fmt::format("{}x{}x24", screenSize.x, screenSize.y)}) {}

    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); }));
        ASSERT_TRUE(server.IsRunning()) << server.Errors();
        display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
    }

    void TearDown() override {
        server.Signal(SIGTERM);
        server.Wait();
    }

    std::string MoveTo(Vec2 point) const {
        return fmt::format("mousemove {:.0f} {:.0f}", point.x, screen.y - point.y);
    }

    void Drag(Vec2 from, Vec2 to) const {
        Xdotool(fmt::format("{} mousedown 1 {} mouseup 1 sleep 0.7", MoveTo(from), MoveTo(to)));
    }

    /// A press and a release that may reach the game in one frame.
    void Swipe(Vec2 from, Vec2 to) const {
        Xdotool(fmt::format("{} mousedown 1 {} mouseup 1", MoveTo(from), MoveTo(to)));
    }

    void Xdotool(std::string_view script) const {
        std::vector<std::string> command{display, "xdotool"};
        for (const std::string_view word : engine::Split(script, " ")) {
            command.emplace_back(word);
        }
        ASSERT_EQ(Process(command).Wait(), 0);
    }

    /// Whether any widget that takes touches, other than the background of a window or a list, lies under the
    /// point.
    bool IsOnAButton(Vec2 point) {
        const engine::Json answer = Do("widgets");
        for (const engine::Json& widget : answer["widgets"].Items()) {
            const engine::Json::Array rect = widget["rect"].Items();
            const engine::Rect area{*rect.at(0).Get<float>(), *rect.at(1).Get<float>(),
                                    *rect.at(2).Get<float>(), *rect.at(3).Get<float>()};
            if (widget["clickable"] == engine::Json(true) && area.Contains(point) &&
                !widget["path"].Get<std::string>()->ends_with("ScrollBg") &&
                !widget["path"].Get<std::string>()->ends_with("_WindowBgCollider")) {
                return true;
            }
        }
        return false;
    }

    /// Waits for the game's message box and presses the key of its OK button, and gives the box's size.
    /// Nothing if the game ends without putting one up.
    std::optional<glm::ivec2> CloseMessageBox(Process& game) const {
        std::optional<glm::ivec2> closed;
        Eventually([&] {
            if (!game.IsRunning()) {
                return true;
            }
            // A box without a parent window lies across the middle of the screen, a third of the way down.
            // The game's own window, while it is there, is no lower than half the screen.
            const std::string pointer =
                XdotoolAnswer({"mousemove", std::to_string(kSize.x / 2), std::to_string(kSize.y / 3),
                               "getmouselocation", "--shell"});
            const std::string window = std::to_string(ShellValue(pointer, "WINDOW"));
            const std::string geometry = XdotoolAnswer({"getwindowgeometry", "--shell", window});
            const glm::ivec2 size(ShellValue(geometry, "WIDTH"), ShellValue(geometry, "HEIGHT"));
            if (size.y > 0 && size.y < kSize.y / 2 && game.IsRunning()) {
                closed = size;
                // The game's window may have held the keyboard's focus; with it gone, nothing does.
                XdotoolAnswer({"windowfocus", window, "key", "Return"});
            }
            return closed.has_value();
        });
        return closed;
    }

    /// What xdotool prints for `command`, whether or not it succeeds.
    std::string XdotoolAnswer(std::vector<std::string> command) const {
        command.insert(command.begin(), {display, "xdotool"});
        Process xdotool(command);
        xdotool.Wait();
        return xdotool.Output();
    }

    /// The number that an answer in xdotool's `--shell` form gives `name`, or -1 if it gives none.
    static int ShellValue(const std::string& answer, const std::string& name) {
        const std::size_t start = answer.find(name + "=");
        return start == std::string::npos ? -1 : std::stoi(answer.substr(start + name.size() + 1));
    }

    /// The whole screen, in the window system's dump format.
    std::string ScreenDump() const {
        Process dump({display, "xwd", "-root", "-silent"});
        EXPECT_EQ(dump.Wait(), 0);
        return dump.Output();
    }

    /// The colour of the display at a point, in pixels from the bottom left.
    glm::ivec3 ColourAt(Vec2 point) const { return ColourIn(ScreenDump(), point); }

    glm::ivec3 ColourIn(const std::string& image, Vec2 point) const {
        const auto number = [&](std::size_t at, bool isBigEndian, std::size_t size) {
            std::uint32_t value = 0;
            for (std::size_t byte = 0; byte < size; ++byte) {
                const auto bits = static_cast<std::uint32_t>(static_cast<unsigned char>(image.at(at + byte)));
                value |= bits << (CHAR_BIT * (isBigEndian ? size - 1 - byte : byte));
            }
            return value;
        };
        // The dump begins with 25 numbers of 4 bytes, the most significant byte first; after the header the
        // colour map comes, and then the rows of pixels. A pixel takes 3 bytes in some dumps and 4 in others.
        const auto field = [&](std::size_t index) { return number(4 * index, true, 4); };
        enum : std::uint8_t {
            kHeaderSize,
            kByteOrder = 7,
            kBitsPerPixel = 11,
            kBytesPerLine = 12,
            kRedMask = 14,
            kColours = 19
        };
        constexpr std::size_t kColourEntrySize = 12;
        const std::size_t bytesPerPixel = field(kBitsPerPixel) / CHAR_BIT;
        const std::size_t row = static_cast<std::size_t>(screen.y - 1 - static_cast<int>(point.y));
        const std::uint32_t pixel =
            number(field(kHeaderSize) + field(kColours) * kColourEntrySize + row * field(kBytesPerLine) +
                       static_cast<std::size_t>(point.x) * bytesPerPixel,
                   field(kByteOrder) != 0, bytesPerPixel);
        glm::ivec3 colour;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t mask = field(kRedMask + channel);
            colour[channel] = static_cast<int>((pixel & mask) >> std::countr_zero(mask));
        }
        return colour;
    }

    /// A point of the screen, in pixels from the bottom left, and the colour that the driver drew there.
    struct Sight {
        Vec2 point;
        glm::ivec3 colour;
    };

    /// What the driver draws now at each of the points.
    std::vector<Sight> Rehearsed(std::initializer_list<Vec2> points) {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "rehearsal.png";
        Do("screenshot " + file.string());
        const engine::Image picture = engine::ReadPng(file);
        std::vector<Sight> sights;
        for (const Vec2 point : points) {
            const engine::Color colour =
                picture.At(static_cast<int>(point.x), screen.y - 1 - static_cast<int>(point.y));
            sights.push_back(
                {point, glm::ivec3(glm::round(glm::vec3(colour.r, colour.g, colour.b) * 255.0F))});
        }
        return sights;
    }

    /// Whether the display shows what the driver drew at every one of the sights, give or take the rounding
    /// of two renderers.
    bool Shows(const std::vector<Sight>& sights) const {
        constexpr int kTolerance = 12;
        const std::string image = ScreenDump();
        return std::ranges::all_of(sights, [&](const Sight& sight) {
            const glm::ivec3 difference = glm::abs(ColourIn(image, sight.point) - sight.colour);
            return std::max({difference.r, difference.g, difference.b}) <= kTolerance;
        });
    }

    /// A point inside a widget that the driver sees, a little in from its left edge, halfway up.
    static Vec2 InsideLeftEdge(const engine::Json& widget) {
        constexpr float kInset = 12;
        const engine::Json::Array rect = widget["rect"].Items();
        return {*rect.at(0).Get<float>() + kInset, *rect.at(1).Get<float>() + *rect.at(3).Get<float>() / 2};
    }

    glm::ivec2 screen;
    Process server;
    std::string display;
};

TEST_F(RealWindow, ALevelIsWonWithTheMouseAndATerminationKeepsIt) {
    options.size = kSize;
    options.guides = true;
    Start();
    const Vec2 arcade = driver::TouchPointOf("btn_Arcade");
    Do("tap btn_Arcade; until GamePlaySingleWindow; wait 1");
    const Vec2 arm = driver::TouchPointOf("bg_ball_arm");
    const engine::Json::Array onScreen = State()["table"]["balls"].Items().at(1)["screen"].Items();
    const Vec2 black(*onScreen.at(0).Get<float>(), *onScreen.at(1).Get<float>());
    // The first lesson has a bubble for each step: one to turn the cue onto the black, up once the table
    // takes touches, and one to pull the arm, up once the cue points at the black. A tap on the black swings
    // the cue there in a few frames, and a pull before the end of the swing would shoot past it.
    const Vec2 turnHint = InsideLeftEdge(Seen("Guide20001(Clone)/BubbleText(Clone)/bg"));
    Do(fmt::format("down {} {}; up; until Guide20002; wait 0.5", black.x, black.y));
    const Vec2 pullHint = InsideLeftEdge(Seen("Guide20002(Clone)/BubbleText(Clone)/bg"));
    const std::vector<Sight> aimed = Rehearsed({pullHint});
    // The level once more, to see it as it begins and what a miss shows: a shot that pots nothing begins a
    // second round, where it can be taken back.
    Do("level 10001; until Guide20001; wait 0.5");
    const std::vector<Sight> tableUp = Rehearsed({turnHint, pullHint, arm});
    Do(fmt::format("aim 0; down {} {}; move {} {}; up; rest; wait 0.5", arm.x, arm.y, arm.x, arm.y - 100));
    const std::vector<Sight> missed = Rehearsed({driver::TouchPointOf("btn_back_to_LastRount")});
    Quit();

    const TemporaryFolder home;
    options.dataFolder = home.Path() / "cue-and-rail";
    Process game({display, "XDG_DATA_HOME=" + home.Path().string(), "SDL_AUDIODRIVER=no-such-device",
                  Process::Built("billiards"), fmt::format("--size={}x{}", kSize.x, kSize.y)});
    const auto hasPassed = [&] {
        const std::string save = engine::Files::Read(options.dataFolder / "brivso/plca.txt").value_or("");
        return Game::Scramble(save).find("\"PassLvID\":10001") != std::string::npos;
    };
    // However slow the machine is: each press on the Arcade card does no harm while the game is not ready for
    // it. The level has to have begun before the table is touched, because the lobby has other buttons where
    // the balls lie.
    ASSERT_TRUE(Eventually([&] {
        Drag(arcade, arcade);
        return GameLog(options.dataFolder).find("levelId = 10001") != std::string::npos || !game.IsRunning();
    })) << GameLog(options.dataFolder);
    ASSERT_TRUE(Eventually([&] { return Shows(tableUp) || !game.IsRunning(); })) << game.Errors();
    Swipe(black, black);
    ASSERT_TRUE(Eventually([&] { return Shows(aimed) || !game.IsRunning(); })) << game.Errors();
    // One pull, so that a shot that misses is seen as one, and the black is where the rehearsal saw it only
    // until the first shot.
    Swipe(arm, arm - Vec2(0, 100));
    ASSERT_TRUE(Eventually([&] { return hasPassed() || Shows(missed) || !game.IsRunning(); }))
        << game.Errors();
    ASSERT_TRUE(hasPassed()) << "the one shot, aimed at the black, did not pot it";

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    Start();
    EXPECT_EQ(State()["player"]["passed"], 10001);
    Quit(); // while its data folder is still there to write to
}

TEST_F(RealWindow, TheMouseWheelTurnsThePagesOfTheLevelList) {
    options.size = kSize;
    StartWithLevelsPassed(8);
    // Every gesture below is repeated until a level starts, and each one does no harm where it comes too
    // early: the press that opens the list falls on nothing in the list, the play button's on nothing in
    // the lobby or the list, and the press on a level of the first page falls in the lobby on the Arcade
    // card or on nothing, and on the second page on a padlocked level.
    const engine::Json::Array arcadeRect = Seen("btn_Arcade")["rect"].Items();
    const engine::Rect arcadeCard{*arcadeRect.at(0).Get<float>(), *arcadeRect.at(1).Get<float>(),
                                  *arcadeRect.at(2).Get<float>(), *arcadeRect.at(3).Get<float>()};
    const Vec2 arcade = arcadeCard.Min() + Vec2(10, 10);
    OpenLevelList();
    ASSERT_EQ(TextOf("title/Label"), "Stage 2");
    ASSERT_FALSE(IsOnAButton(arcade));
    Do("tap btn_pre_page; wait 1");
    ASSERT_EQ(TextOf("title/Label"), "Stage 1");
    std::vector<std::pair<int, Vec2>> levels;
    for (int id = Game::kFirstLevelId + 1; id < Game::kFirstLevelId + 8; ++id) {
        levels.emplace_back(id, driver::TouchPointOf(fmt::format("level_{}", id)));
    }
    Do("back; wait 1");
    std::erase_if(levels, [&](const auto& each) {
        return !arcadeCard.Contains(each.second) && IsOnAButton(each.second);
    });
    ASSERT_FALSE(levels.empty());
    const auto [levelId, level] = levels.front();
    Do(fmt::format("tap btn_Arcade; until LevelListWindow; tap btn_pre_page; wait 1; tap level_{}; "
                   "until LevelDetailWindow",
                   levelId));
    const Vec2 play = driver::TouchPointOf("btn_play");
    Do("tap btn_close; wait 1");
    ASSERT_FALSE(IsOnAButton(play));
    Do("back; wait 1");
    ASSERT_FALSE(IsOnAButton(play));
    Quit();

    Process game({display, "SDL_AUDIODRIVER=no-such-device", Process::Built("billiards"),
                  fmt::format("--size={}x{}", kSize.x, kSize.y), "--data-dir", dataFolder.Path().string()});
    const auto started = [&] { return GameLog(dataFolder.Path()).find("levelId = ") != std::string::npos; };
    ASSERT_TRUE(Eventually([&] {
        Drag(arcade, arcade);
        Xdotool(fmt::format("{} click --repeat 3 --delay 150 4 sleep 2", MoveTo(level)));
        Drag(level, level);
        Drag(play, play);
        return started() || !game.IsRunning();
    })) << GameLog(dataFolder.Path());
    EXPECT_THAT(GameLog(dataFolder.Path()), testing::HasSubstr(fmt::format("levelId = {}", levelId)));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

TEST_F(RealWindow, AQuitWhoseSaveFailsSaysSoInAMessageBoxButATerminationOnlyPrints) {
    options.size = kSize;
    Start();
    Do("back; until GenericMessageBoxWindow");
    const Vec2 quit = driver::TouchPointOf("btn_ok");
    Quit();
    const std::filesystem::path saveFile = dataFolder.Path() / "brivso/plca.txt";
    const std::string save = engine::Files::Read(saveFile).value();
    // A folder in the place of the temporary file that the save is written through: the write fails in the
    // file system as on a full disk. No save is tried before the quit, so the in-game warning never comes.
    std::filesystem::create_directories(saveFile.string() + ".new");

    for (const bool bySignal : {false, true}) {
        Process game({display, "SDL_AUDIODRIVER=no-such-device", "timeout", "60", Process::Built("billiards"),
                      fmt::format("--size={}x{}", kSize.x, kSize.y), "--data-dir",
                      dataFolder.Path().string()});
        // Escape in the lobby asks whether to quit. Its green button is waited for, because a press on that
        // spot of the lobby itself would start a match.
        const auto isAsking = [&] {
            const glm::ivec3 colour = ColourAt(quit);
            return colour.g > 2 * std::max(colour.r, colour.b);
        };
        ASSERT_TRUE(Eventually([&] {
            if (isAsking() || !game.IsRunning()) {
                return true;
            }
            Xdotool("key Escape sleep 1");
            return false;
        }));
        ASSERT_TRUE(game.IsRunning()) << game.Errors();
        if (bySignal) {
            game.Signal(SIGTERM);
        } else {
            Xdotool(fmt::format("{} click 1", MoveTo(quit)));
        }
        EXPECT_EQ(CloseMessageBox(game).has_value(), !bySignal) << bySignal;
        EXPECT_EQ(game.Wait(), 1) << bySignal;
        EXPECT_THAT(game.Errors(), testing::HasSubstr("since the last save could not be kept")) << bySignal;
    }
    EXPECT_TRUE(engine::Files::Read(saveFile).value() == save);
}

TEST_F(RealWindow, ASecondCopyOnTheSameDataFolderIsRefusedInAMessageBox) {
    const app::DataFolder taken(dataFolder.Path());
    Process game({display, "SDL_AUDIODRIVER=no-such-device", "timeout", "30", Process::Built("billiards"),
                  "--data-dir", dataFolder.Path().string()});
    EXPECT_TRUE(CloseMessageBox(game).has_value());
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), testing::HasSubstr("another copy of the game is already running"));
}

TEST_F(RealWindow, ADamagedTableStopsEitherProgramByFileAndRowAndLeavesTheSaveAlone) {
    Start();
    Quit();
    const std::string save = engine::Files::Read(dataFolder.Path() / "brivso/plca.txt").value();

    // A copy of the programs whose shipped layouts lost a ball in their second row.
    const TemporaryFolder copy;
    engine::Json::Array layouts = engine::Json::Parse(ShippedLayouts()).Items();
    layouts.at(1).Set("balls", engine::Json::Array{});
    CopyProgramsWithLayouts(copy, engine::Json(layouts).Dump());
    for (const char* program : {"billiards", "billiards-drive"}) {
        Process game({display, "SDL_AUDIODRIVER=no-such-device", "timeout", "30",
                      (copy.Path() / "bin" / program).string(), "--data-dir", dataFolder.Path().string()},
                     "until LobbyWindow\n");
        // Only the game, which may have been started from the desktop, shows the message in a box too.
        EXPECT_EQ(CloseMessageBox(game).has_value(), program == std::string_view("billiards")) << program;
        EXPECT_EQ(game.Wait(), 1) << program;
        EXPECT_THAT(game.Errors(), testing::HasSubstr("Data/level.json, row 2")) << program;
        EXPECT_TRUE(engine::Files::Read(dataFolder.Path() / "brivso/plca.txt").value() == save) << program;
    }
}

TEST_F(RealWindow, AReasonTooLongForOneLineIsShownInLinesThatFitTheScreen) {
    // Cut short, the layouts give a parse error that names where, and the path to them is long enough too.
    const TemporaryFolder copy;
    const std::string layouts = ShippedLayouts();
    CopyProgramsWithLayouts(copy, layouts.substr(0, layouts.size() / 2));
    Process game({display, "SDL_AUDIODRIVER=no-such-device", "timeout", "30",
                  (copy.Path() / "bin/billiards").string(), "--data-dir", dataFolder.Path().string()});
    const std::optional<glm::ivec2> box = CloseMessageBox(game);
    EXPECT_EQ(game.Wait(), 1);
    ASSERT_TRUE(box.has_value()) << game.Errors();
    EXPECT_LE(box->x, kSize.x);

    // Where there is a terminal, the reason stays on one line, whole.
    const std::string errors = game.Errors();
    const std::size_t start = errors.find("cannot run: ");
    ASSERT_NE(start, std::string::npos) << errors;
    const std::string line = errors.substr(start, errors.find('\n', start) - start);
    const std::filesystem::path damaged = copy.Path() / "share/cue-and-rail/Data/level.json";
    EXPECT_THAT(line, testing::HasSubstr(damaged.string() + ": parse error at line "));
}

/// A screen of its own size, bare or with a window manager, which frames the windows.
struct Screen {
    glm::ivec2 size;
    bool isManaged = false;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.x << 'x' << screen.size.y << (screen.isManaged ? "Managed" : "Bare");
}

class RealWindowOnAScreen : public RealWindow, public testing::WithParamInterface<Screen> {
protected:
    /// The window's title bar and borders, in pixels.
    struct Frame {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    /// Where the game's window lies, in pixels from the top left.
    struct Placement {
        std::string id;
        glm::ivec2 at{0};
        glm::ivec2 size{0};
    };

    RealWindowOnAScreen() : RealWindow(GetParam().size) {}

    void SetUp() override {
        RealWindow::SetUp();
        if (HasFatalFailure() || !GetParam().isManaged) {
            return;
        }
        manager.emplace(std::vector<std::string>{display, "openbox", "--sm-disable"});
        // The manager marks the screen's root once it has taken charge of the screen.
        ASSERT_TRUE(Eventually([this] {
            return Property("-root", "_NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos ||
                   !manager->IsRunning();
        }));
        ASSERT_TRUE(manager->IsRunning()) << manager->Errors();
    }

    /// What xprop says of a property of a window, or of the root with "-root".
    std::string Property(const std::string& window, const std::string& name) const {
        std::vector<std::string> command{display, "xprop"};
        if (window == "-root") {
            command.emplace_back(window);
        } else {
            command.insert(command.end(), {"-id", window});
        }
        command.push_back(name);
        Process xprop(command);
        xprop.Wait();
        return xprop.Output();
    }

    /// The frame that the manager says it put around the window; none on a bare screen.
    Frame FrameOf(const std::string& window) const {
        const std::string answer = Property(window, "_NET_FRAME_EXTENTS");
        const std::size_t equals = answer.find(" = ");
        Frame frame;
        if (equals != std::string::npos) {
            const std::string numbers = answer.substr(equals + 3);
            const std::vector<std::string_view> sides = engine::Split(numbers, ",");
            if (sides.size() == 4) {
                for (auto [side, text] :
                     {std::pair{&frame.left, sides[0]}, std::pair{&frame.right, sides[1]},
                      std::pair{&frame.top, sides[2]}, std::pair{&frame.bottom, sides[3]}}) {
                    *side = std::stoi(std::string(text));
                }
            }
        }
        return frame;
    }

    /// The game's window once it is shown, and with `untilDrawn` once the game has drawn in it; nothing if
    /// the game ends first. It is placed before the first picture is drawn.
    std::optional<Placement> ShownWindow(Process& game, bool untilDrawn) const {
        std::optional<Placement> shown;
        Eventually([&] {
            const std::string found =
                XdotoolAnswer({"search", "--onlyvisible", "--name", std::string(Game::AppConst::GameName)});
            if (!found.empty()) {
                const Placement window = PlacementOf(found.substr(0, found.find('\n')));
                const glm::ivec2 middle = window.at + window.size / 2;
                if (window.size.x > 0 &&
                    (!untilDrawn || ColourAt(Vec2(middle.x, screen.y - 1 - middle.y)) != glm::ivec3(0))) {
                    shown = PlacementOf(window.id);
                }
            }
            return shown.has_value() || !game.IsRunning();
        });
        return shown;
    }

    /// xdotool counts a frame's offset twice in a managed window's position, so xwininfo is asked.
    Placement PlacementOf(const std::string& window) const {
        Process xwininfo({display, "xwininfo", "-id", window});
        xwininfo.Wait();
        const std::string answer = xwininfo.Output();
        const auto value = [&](const std::string& name) {
            const std::size_t start = answer.find(name + ":");
            return start == std::string::npos ? -1 : std::stoi(answer.substr(start + name.size() + 1));
        };
        return {window,
                {value("Absolute upper-left X"), value("Absolute upper-left Y")},
                {value("Width"), value("Height")}};
    }

    Process StartGame(std::string_view option = {}) const {
        std::vector<std::string> command{
            display,      "SDL_AUDIODRIVER=no-such-device", "timeout", "60", Process::Built("billiards"),
            "--data-dir", dataFolder.Path().string()};
        if (!option.empty()) {
            command.emplace_back(option);
        }
        return Process(command);
    }

    std::optional<Process> manager;
};

class WindowWithoutASize : public RealWindowOnAScreen {};

TEST_P(WindowWithoutASize, OpensWholeOnTheScreenInItsShapeFrameIncluded) {
    Process game = StartGame();
    // On a bare screen the window is placed before it is shown; a manager frames it as it is shown, and then
    // the game places it once more.
    const std::optional<Placement> window = ShownWindow(game, GetParam().isManaged);
    ASSERT_TRUE(window.has_value()) << game.Errors();
    const Frame frame = FrameOf(window->id);
    const glm::ivec2 outerAt = window->at - glm::ivec2(frame.left, frame.top);
    const glm::ivec2 outerSize =
        window->size + glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    const std::string where =
        fmt::format("{}x{} at ({}, {}) in a frame of {} above and {} below", window->size.x, window->size.y,
                    window->at.x, window->at.y, frame.top, frame.bottom);
    EXPECT_TRUE(outerAt.x >= 0 && outerAt.x + outerSize.x <= screen.x) << where;
    EXPECT_GE(outerAt.y, 0) << "the title bar is off the screen: " << where;
    EXPECT_LE(outerAt.y + outerSize.y, screen.y) << "the bottom edge is off the screen: " << where;
    EXPECT_NEAR(window->size.y, window->size.x * 9 / 16, 1) << where;
    EXPECT_TRUE(window->size.x > screen.x * 3 / 4 || window->size.y > screen.y * 3 / 4)
        << "the window uses the room there is: " << where;
    if (GetParam().isManaged) {
        EXPECT_GT(frame.top, 0) << "the manager frames the window";
        // Once the frame is known the window is as large as fits with it.
        constexpr int kRounding = 2;
        EXPECT_TRUE(outerSize.x >= screen.x - kRounding || outerSize.y >= screen.y - kRounding)
            << "the window fits its own frame, not a likely one: " << where;
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

// A screen narrower than the usual window, one too short for it, and the short one with a frame.
INSTANTIATE_TEST_SUITE_P(, WindowWithoutASize,
                         testing::Values(Screen{{1024, 768}}, Screen{{1400, 700}}, Screen{{1400, 700}, true}),
                         testing::PrintToStringParamName());

class FullScreenWindow : public RealWindowOnAScreen {};

TEST_P(FullScreenWindow, CoversTheScreenAndIsDrawnToItsCorners) {
    Process game = StartGame("--fullscreen");
    const std::optional<Placement> window = ShownWindow(game, true);
    ASSERT_TRUE(window.has_value()) << game.Errors();
    EXPECT_EQ(fmt::format("{}x{} at ({}, {})", window->size.x, window->size.y, window->at.x, window->at.y),
              fmt::format("{}x{} at (0, 0)", screen.x, screen.y));
    // Where the game draws for a size other than its window's, the top and the right are left black.
    const std::string image = ScreenDump();
    for (const Vec2 corner : {Vec2(0), Vec2(screen.x - 1, 0), Vec2(0, screen.y - 1), Vec2(screen - 1)}) {
        EXPECT_TRUE(ColourIn(image, corner) != glm::ivec3(0))
            << "nothing is drawn at (" << corner.x << ", " << corner.y << ") from the bottom left";
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

// Larger and smaller than the usual window; a manager fills the screen itself.
INSTANTIATE_TEST_SUITE_P(, FullScreenWindow,
                         testing::Values(Screen{{1920, 1080}}, Screen{{1024, 768}},
                                         Screen{{1024, 768}, true}),
                         testing::PrintToStringParamName());

} // namespace
