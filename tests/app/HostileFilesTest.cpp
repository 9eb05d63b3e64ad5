#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "support/Process.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Ample for a start, even under the sanitizers; a start that waits on a pipe never ends at all.
constexpr auto kFewSeconds = 30s;

/// Far above the largest file the game reads, and sparse, so that it costs no disk.
constexpr std::uintmax_t kFarTooLarge = std::uintmax_t{1} << 30;

/// Someone other than the player, whose files the player may not read.
constexpr uid_t kStranger = 65534;

/// What someone who can write into the data folder leaves there: `inside` is in the data folder, and
/// `outside` is a folder beside it that holds only "victim".
struct Planting {
    fs::path inside;
    fs::path outside;
    /// The other ends of pipes that the game must not open, since that alone is seen there.
    std::vector<engine::Files::Descriptor> readers;
    std::vector<std::unique_ptr<Process>> writers; ///< Each waits until a reader opens its pipe.

    void Link(const fs::path& at, const fs::path& target) const {
        fs::create_directories((inside / at).parent_path());
        fs::create_symlink(target, inside / at);
    }
    void Pipe(const fs::path& at) const {
        fs::create_directories((inside / at).parent_path());
        ASSERT_EQ(::mkfifo((inside / at).c_str(), 0600), 0);
    }
    void PipeWithReader(const fs::path& at) {
        Pipe(at);
        readers.emplace_back(inside / at, O_RDONLY | O_NONBLOCK);
    }
    void PipeWithWriter(const fs::path& at) {
        Pipe(at);
        writers.push_back(
            std::make_unique<Process>(std::vector<std::string>{"sh", "-c", "exec 3>\"$0\"", inside / at}));
    }
    void Folder(const fs::path& at) const { fs::create_directories(inside / at / "within"); }
    void Socket(const fs::path& at) const {
        sockaddr_un address{.sun_family = AF_UNIX};
        const std::string path = inside / at;
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        path.copy(address.sun_path, path.size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(socket);
    }
    void Huge(const fs::path& at) const {
        fs::create_directories((inside / at).parent_path());
        std::ofstream(inside / at).put('{');
        fs::resize_file(inside / at, kFarTooLarge);
    }
    /// What a start with more rights than the player's leaves: another user's, and for them alone.
    void Refused(const fs::path& at) const {
        fs::create_directories((inside / at).parent_path());
        std::ofstream(inside / at) << "{}";
        fs::permissions(inside / at, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_EQ(::chown((inside / at).c_str(), kStranger, kStranger), 0);
    }
};

struct Case {
    std::string what;
    std::function<void(Planting&)> plant;
    std::string error;        ///< Empty where the game should reach the lobby.
    std::string warning = {}; ///< Said once, where there is one; "{0}" stands for the data folder.
    /// Whether the game runs as a player, whom permissions stop: the tests run as root, who passes over them
    /// unless told not to. The data folder is the player's, and the files planted there are not. Nothing of
    /// the data folder may change then.
    bool isPlayer = false;
    bool isSaved = false; ///< Whether the run must leave its save in a folder of its own.
};

/// What the start says once it has made a folder of its own in the place of a link at `name`, which it keeps
/// aside where it can; "{0}" stands for the data folder.
std::string LinkReplaced(std::string_view name, bool isKept) {
    return fmt::format(
        "{{0}}/{0} was a link, which the game does not follow inside its data folder: it is now a "
        "folder of its own{1}, and where the link led is left as it was",
        name, isKept ? fmt::format(", the link is kept as {{0}}/{}.damaged", name) : "");
}

std::vector<Case> Cases() {
    const auto victim = [](const Planting& planted) { return planted.outside / "victim"; };
    const auto absent = [](const Planting& planted) { return planted.outside / "absent"; };
    const fs::path save = "brivso/plca.txt";
    const fs::path preferences = "preferences.json";
    const fs::path settings = "settings.json";
    std::vector<Case> cases = {
        {"a link at the save's temporary file",
         [=](auto& at) { at.Link("brivso/plca.txt.new", victim(at)); }},
        {"a dangling link there", [=](auto& at) { at.Link("brivso/plca.txt.new", absent(at)); }},
        {"a link as the save", [=](auto& at) { at.Link(save, victim(at)); }},
        {"a dangling link as the save", [=](auto& at) { at.Link(save, absent(at)); }},
        {"a link as the save's folder", [=](auto& at) { at.Link("brivso", at.outside); }, "",
         LinkReplaced("brivso", true)},
        {"a link at the preferences' temporary file",
         [=](auto& at) { at.Link("preferences.json.new", victim(at)); }},
        {"a dangling link there", [=](auto& at) { at.Link("preferences.json.new", absent(at)); }},
        {"a link as the analytics", [=](auto& at) { at.Link("analytics.txt", victim(at)); }},
        {"a dangling link there", [=](auto& at) { at.Link("analytics.txt", absent(at)); }},
        {"a link as the log folder", [=](auto& at) { at.Link("RovOdozLog", at.outside); }, "",
         LinkReplaced("RovOdozLog", true)},
        {"a dangling link as the lock", [=](auto& at) { at.Link("lock", absent(at)); }},
        {"a folder as the lock", [](auto& at) { at.Folder("lock"); },
         "data/lock is a folder, not the game's lock file"},
        {"a socket as the lock", [](auto& at) { at.Socket("lock"); },
         "data/lock is a socket, not the game's lock file"},
        {"a pipe with a writer as the lock", [](auto& at) { at.PipeWithWriter("lock"); },
         "data/lock is a pipe, not the game's lock file"},
        {"a lock the player may not open", [](auto& at) { at.Refused("lock"); },
         "data/lock cannot be opened: Permission denied", "", true},
        {"a link as the save's folder, to a link as the save",
         [=](auto& at) {
             at.Link("brivso", at.outside);
             fs::create_symlink(absent(at), at.outside / "plca.txt");
         }},
        {"a pipe with a reader as the analytics", [](auto& at) { at.PipeWithReader("analytics.txt"); }},
        {"a pipe with a writer as the preferences", [=](auto& at) { at.PipeWithWriter(preferences); }},
        {"a link as the save's folder, to a save",
         [=](auto& at) {
             at.Link("brivso", at.outside);
             std::ofstream(at.outside / "plca.txt") << "damaged";
         },
         "", LinkReplaced("brivso", true)},
        {"a link as the save's folder, with a folder kept aside as it",
         [](auto& at) {
             at.Link("brivso", at.outside);
             at.Folder("brivso.damaged");
         },
         "", LinkReplaced("brivso", false)},
        // As a copy that keeps links as links leaves it: a rename between two names of one link does nothing.
        {"a link as the save's folder, with a second name of it kept aside",
         [](auto& at) {
             at.Link("brivso", at.outside);
             ASSERT_EQ(::linkat(AT_FDCWD, (at.inside / "brivso").c_str(), AT_FDCWD,
                                (at.inside / "brivso.damaged").c_str(), 0),
                       0);
         },
         "", LinkReplaced("brivso", true), false, true},
        {"a link at itself as the save", [=](auto& at) { at.Link(save, "plca.txt"); }},
        {"a link at itself as the save's folder", [=](auto& at) { at.Link("brivso", "brivso"); }},
        {"a plain file as the save's folder", [](auto& at) { std::ofstream(at.inside / "brivso") << "{}"; }},
        {"a save the player may not read", [=](auto& at) { at.Refused(save); },
         (save.string() + ": Permission denied"), "", true},
        {"preferences the player may not read", [=](auto& at) { at.Refused(preferences); },
         (preferences.string() + ": Permission denied"), "", true},
        {"neither of them",
         [=](auto& at) {
             at.Refused(save);
             at.Refused(preferences);
         },
         "Permission denied", "", true},
        {"settings that are not UTF-8",
         [](auto& at) { std::ofstream(at.inside / "settings.json") << "{\"adverts\": \"\xFF\"}"; },
         "not UTF-8"},
    };
    for (const fs::path& file : {save, preferences, settings}) {
        const std::string error = file == settings ? "settings.json: not a plain file" : "";
        cases.push_back({"a pipe as " + file.string(), [=](auto& at) { at.Pipe(file); }, error});
        cases.push_back(
            {"a link to a device as " + file.string(), [=](auto& at) { at.Link(file, "/dev/zero"); }, error});
        cases.push_back({"a folder as " + file.string(), [=](auto& at) { at.Folder(file); }, error});
        cases.push_back({"a huge " + file.string(), [=](auto& at) { at.Huge(file); },
                         file == settings ? "settings.json: larger than 16 MB" : ""});
    }
    return cases;
}

/// The names and contents of the files in the folder and below it, links as where they lead.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        contents[fs::relative(entry.path(), folder)] =
            entry.is_symlink() ? "-> " + fs::read_symlink(entry).string()
                               : engine::Files::Read(entry.path()).value_or("(folder)");
    }
    return contents;
}

/// What of the folder a run leaves as it was, with the owner and the number of each file: a file written anew
/// is another, though it says the same. The log, the analytics and the lock are the run's own.
std::map<std::string, std::string> Kept(const fs::path& folder) {
    std::map<std::string, std::string> kept = Contents(folder);
    std::erase_if(kept, [](const auto& entry) {
        return entry.first.starts_with("RovOdozLog") || entry.first == "analytics.txt" ||
               entry.first == "lock";
    });
    for (auto& [name, contents] : kept) {
        struct stat status{};
        ::lstat((folder / name).c_str(), &status);
        contents += fmt::format(" (owner {}, file {})", status.st_uid, status.st_ino);
    }
    return kept;
}

/// Runs `command` as root without the rights to read, write and search past permissions, as a player is.
std::vector<std::string> AsPlayer(std::vector<std::string> command) {
    constexpr const char* kRights = "-dac_override,-dac_read_search";
    command.insert(command.begin(), {"setpriv", fmt::format("--inh-caps={}", kRights),
                                     fmt::format("--bounding-set={}", kRights)});
    return command;
}

TEST(HostileFiles, NeitherHangTheStartNorReachOutsideTheDataFolder) {
    const TemporaryFolder folder;
    const std::vector<Case> cases = Cases();
    std::vector<Planting> plantings;
    std::vector<std::map<std::string, std::string>> outsides;
    std::vector<std::map<std::string, std::string>> before;
    std::vector<std::unique_ptr<Process>> games;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        Planting& planted = plantings.emplace_back(Planting{folder.Path() / std::to_string(index) / "data",
                                                            folder.Path() / std::to_string(index) / "out"});
        fs::create_directories(planted.inside);
        fs::create_directories(planted.outside);
        std::ofstream(planted.outside / "victim") << "untouched";
        cases[index].plant(planted);
        outsides.push_back(Contents(planted.outside));
        std::vector<std::string> command{Process::Built("billiards-drive"), "--data-dir", planted.inside};
        if (cases[index].isPlayer) {
            command = AsPlayer(std::move(command));
        }
        before.push_back(cases[index].isPlayer ? Kept(planted.inside) : std::map<std::string, std::string>());
        games.push_back(std::make_unique<Process>(command, "until LobbyWindow 20\nstate\nquit\n"));
    }

    const auto giveUp = std::chrono::steady_clock::now() + kFewSeconds;
    const auto isRunning = [&games] { return std::ranges::any_of(games, &Process::IsRunning); };
    while (isRunning() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(20ms);
    }
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].what);
        Process& game = *games[index];
        if (game.IsRunning()) {
            ADD_FAILURE() << "still starting after " << kFewSeconds.count() << " s";
            continue;
        }
        if (cases[index].error.empty()) {
            EXPECT_EQ(game.Wait(), 0) << game.Errors().substr(0, 2000);
            EXPECT_THAT(game.Output(), testing::StartsWith("{\"ok\":true}\n"));
            // What the game could mend or keep out of its way is no error, and so is not reported either;
            // only a restore finds that a data folder without preferences holds no backups.
            const std::string output = game.Output();
            const std::string state(engine::Split(output, "\n").at(1));
            const engine::Json answer = engine::Json::TryParse(state).value_or(nullptr);
            std::vector<std::string> errors;
            for (const engine::Json& error : answer["errors"].Items()) {
                errors.push_back(error.Get<std::string>().value_or(""));
            }
            EXPECT_THAT(errors, testing::Each(testing::EndsWith("preference is empty"))) << state;
        } else {
            EXPECT_EQ(game.Wait(), 1);
            EXPECT_THAT(game.Errors(), testing::HasSubstr(cases[index].error));
        }
        if (!cases[index].warning.empty()) {
            const std::string warning =
                fmt::format(fmt::runtime(cases[index].warning), plantings[index].inside.string());
            EXPECT_THAT(game.Errors(), testing::HasSubstr(warning));
            EXPECT_EQ(game.Errors().find(warning), game.Errors().rfind(warning));
        }
        EXPECT_EQ(Contents(plantings[index].outside), outsides[index]);
        for (const engine::Files::Descriptor& reader : plantings[index].readers) {
            pollfd seen{.fd = reader.Number(), .events = POLLIN};
            EXPECT_EQ(::poll(&seen, 1, 0), 0) << "the pipe was opened";
        }
        for (const std::unique_ptr<Process>& writer : plantings[index].writers) {
            EXPECT_TRUE(writer->IsRunning()) << "the pipe was opened";
        }
        if (cases[index].isPlayer) {
            EXPECT_EQ(Kept(plantings[index].inside), before[index]);
        }
        if (cases[index].isSaved) {
            const fs::path saves = plantings[index].inside / "brivso";
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(saves)));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves / "plca.txt")));
        }
    }
}

} // namespace
