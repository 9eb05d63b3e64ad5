#include "app/DataFolder.h"
#include "data/Scrambling.h"
#include "engine/core/Json.h"
#include "support/Process.h"

#include <array>
#include <functional>
#include <latch>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Each start is a race of its own, won or lost in a few microseconds; enough of them to lose it often.
constexpr int kStarts = 300;

TEST(DataFolder, OfTwoCopiesThatStartAtOnceWithALinkAsTheLockOnlyOneRuns) {
    const TemporaryFolder folder;
    for (int start = 0; start < kStarts; ++start) {
        const fs::path path = folder.Path() / std::to_string(start);
        fs::create_directories(path);
        fs::create_symlink(path / "absent", path / "lock");
        std::array<std::optional<app::DataFolder>, 2> running;
        std::array<std::string, 2> refused;
        {
            std::latch ready(running.size());
            std::array<std::jthread, 2> copies;
            for (std::size_t copy = 0; copy < copies.size(); ++copy) {
                copies[copy] = std::jthread([&, copy] {
                    ready.arrive_and_wait();
                    try {
                        running[copy].emplace(path);
                    } catch (const std::runtime_error& error) {
                        refused[copy] = error.what();
                    }
                });
            }
        }
        ASSERT_EQ(std::ranges::count(running, true, &std::optional<app::DataFolder>::has_value), 1)
            << "start " << start << ": " << refused[0] << refused[1];
        ASSERT_THAT(refused,
                    testing::Contains(testing::HasSubstr("another copy of the game is already running")));
    }
}

/// A game on the data folder that takes one command at a time, so that the folder can be changed while it
/// runs.
class RunningGame {
public:
    explicit RunningGame(const fs::path& dataFolder)
        : m_Input(MakePipe(m_Pipe.Path() / "input")),
          m_Game({"sh", "-c", "exec \"$0\" --data-dir \"$1\" <\"$2\"", Process::Built("billiards-drive"),
                  dataFolder, m_Pipe.Path() / "input"}) {}

    /// The game's answer, once it has given it.
    engine::Json Do(std::string_view command) {
        const std::string line = std::string(command) + '\n';
        EXPECT_EQ(::write(m_Input.Number(), line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ++m_Asked;
        const auto answers = [this] { return std::ranges::count(m_Game.Output(), '\n'); };
        if (!Eventually([&] { return answers() == m_Asked || !m_Game.IsRunning(); }) ||
            answers() != m_Asked) {
            ADD_FAILURE() << "no answer to " << command << ": " << m_Game.Errors();
            return nullptr;
        }
        const std::string output = m_Game.Output();
        return engine::Json::Parse(output.substr(output.rfind('\n', output.size() - 2) + 1));
    }

    /// Ends the input, which quits the game, and gives its exit code.
    int Quit() {
        m_Input = {};
        return m_Game.Wait();
    }

private:
    static engine::Files::Descriptor MakePipe(const fs::path& path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // Written and read at our end, so that opening it waits neither here nor in the game.
        return {path, O_RDWR};
    }

    TemporaryFolder m_Pipe;
    engine::Files::Descriptor m_Input;
    Process m_Game;
    std::ptrdiff_t m_Asked = 0;
};

/// The highest level the record of the data folder has passed, as a game started on it finds it.
std::optional<int> PassedIn(const fs::path& dataFolder) {
    Process game({Process::Built("billiards-drive"), "--data-dir", dataFolder}, "until LobbyWindow\nstate\n");
    if (game.Wait() != 0) {
        ADD_FAILURE() << game.Errors();
        return std::nullopt;
    }
    const std::string output = game.Output();
    return engine::Json::Parse(output.substr(output.find('\n') + 1))["player"]["passed"].Get<int>();
}

std::string RefusalOf(const fs::path& dataFolder) {
    Process game({Process::Built("billiards-drive"), "--data-dir", dataFolder}, "until LobbyWindow\n");
    return game.Wait() == 1 ? game.Errors() : "it ran";
}

TEST(DataFolder, AGameKeepsTheFolderItStartedOnWhenTheLinkToItIsTurnedToAnother) {
    const TemporaryFolder folder;
    const fs::path first = folder.Path() / "first";
    const fs::path second = folder.Path() / "second";
    const fs::path link = folder.Path() / "data";
    ASSERT_EQ(PassedIn(second), 0);
    ASSERT_EQ(PassedIn(first), 0);
    const fs::path save = first / "brivso/plca.txt";
    engine::Json record = engine::Json::Parse(Game::Scramble(engine::Files::Read(save).value()));
    record.Set("mPlayerPassLvMax", "10002");
    engine::Files::Replace(save, Game::Scramble(record.Dump()));
    fs::create_directory_symlink(first, link);

    RunningGame game(link);
    ASSERT_EQ(game.Do("until LobbyWindow")["ok"], engine::Json(true));
    fs::create_directory_symlink(second, folder.Path() / "turned");
    fs::rename(folder.Path() / "turned", link);
    // The other folder is no longer the running game's, and another copy may run on it.
    EXPECT_EQ(PassedIn(link), 0);
    EXPECT_THAT(RefusalOf(first), testing::HasSubstr("another copy of the game is already running"));
    EXPECT_EQ(game.Do("pause")["ok"], engine::Json(true));
    ASSERT_EQ(game.Quit(), 0);
    EXPECT_EQ(PassedIn(second), 0);
    EXPECT_EQ(PassedIn(first), 10002);
}

TEST(DataFolder, ASecondCopyIsRefusedWhateverBecomesOfTheLockFile) {
    const TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> losses = {
        {"removed", [](const fs::path& lock) { fs::remove(lock); }},
        {"renamed away", [](const fs::path& lock) { fs::rename(lock, lock.parent_path() / "elsewhere"); }},
        {"replaced by another file", [](const fs::path& lock) { engine::Files::Replace(lock, ""); }},
    };
    for (const auto& [what, lose] : losses) {
        SCOPED_TRACE(what);
        const fs::path data = folder.Path() / what;
        RunningGame game(data);
        ASSERT_EQ(game.Do("until LobbyWindow")["ok"], engine::Json(true));
        lose(data / "lock");
        EXPECT_THAT(RefusalOf(data), testing::HasSubstr("another copy of the game is already running"));
        EXPECT_EQ(game.Quit(), 0);
    }
}

// A copy of the game from before the folder itself was locked locks the lock file alone.
TEST(DataFolder, ACopyThatLocksOnlyTheLockFileKeepsASecondOut) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    Process older(
        {"sh", "-c", "exec 9<>\"$0\" && flock -x 9 && echo held && exec sleep infinity", data / "lock"});
    ASSERT_TRUE(Eventually([&] { return older.Output() == "held\n" || !older.IsRunning(); }));
    ASSERT_TRUE(older.IsRunning()) << older.Errors();
    EXPECT_THAT(RefusalOf(data), testing::HasSubstr("another copy of the game is already running"));
}

} // namespace
