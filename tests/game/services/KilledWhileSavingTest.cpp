#include "engine/core/Random.h"
#include "support/Process.h"
#include "support/StartUpTest.h"
#include "support/Trials.h"

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace Game {
namespace {

namespace fs = std::filesystem;

using KilledWhileSavingTest = StartUpTest;

TEST_F(KilledWhileSavingTest, TheNextStartLoadsAWholeSave) {
    Start();
    Player().SetPlayerHealth(4321);
    Player().SetPlayerHeadMsg("7"); // the backups do not hold it, so a restore would lose it
    Quit();

    // Every pause and every resume saves.
    std::string script = "wait 0.1\n";
    for (int turn = 0; turn < 100000; ++turn) {
        script += "pause\nresume\n";
    }
    RandomSequence chance(7);
    int caughtMidWrite = 0;
    for (int trial = 0; trial < Trials(5); ++trial) {
        const std::string before = ReadSave();
        Process game({Process::Built("billiards-drive"), "--data-dir", dataFolder.Path()}, script);
        ASSERT_TRUE(Eventually([&] { return ReadSave() != before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20000)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);
        caughtMidWrite += std::filesystem::exists(dataFolder.Path() / "brivso/plca.txt.new") ? 1 : 0;

        Start();
        ASSERT_EQ(Player().PlayerHealth(), 4321);
        ASSERT_EQ(Player().PlayerHeadMsg(), "7");
        Quit();
    }
    RecordProperty("kills", Trials(5));
    RecordProperty("caughtMidWrite", caughtMidWrite);
}

/// The calls by which a start changes the disk. Only the opens in the data folder and the save's folder are
/// counted, where files are made: the game opens its assets by the thousand.
constexpr std::array kChanges = {"unlinkat", "linkat",    "renameat", "renameat2", "mkdirat", "openat",
                                 "fsync",    "fdatasync", "unlink",   "link",      "rename",  "mkdir"};

/// The calls by which the writer thread makes and writes a temporary file and puts it in its place.
constexpr std::array kOnTemporaries = {"unlinkat", "openat", "write", "fsync", "renameat"};

/// Files whose calls a row counts alone: what they are, and their paths below the data folder.
struct Filter {
    const char* what;
    std::vector<fs::path> paths;
};

/// The files that the writer thread alone makes, beside the save and the preferences.
const Filter kTemporaries = {"the temporary files", {"brivso/plca.txt.new", "preferences.json.new"}};

/// The save's folder and its temporary file: the calls that make the folder in the place of a link and write
/// the save there, counted apart from the writes of the preferences, whose number the timing decides.
const Filter kSavesFiles = {"the save's files", {"brivso", "brivso/plca.txt.new"}};

/// Where a kill is injected: at the calls of a kind, or only at those on some files. strace counts the calls
/// of each thread on its own, and the main thread keeps the damaged save aside before the writer thread
/// writes: so the writer's first calls of a kind are passed over as often as the main thread makes that call.
/// Counted on the temporary files, which the main thread never touches, they are not.
struct Row {
    std::string call;
    const Filter* on = nullptr;

    std::string Name() const { return on != nullptr ? fmt::format("{} on {}", call, on->what) : call; }
};

/// What a traced run shows, read from strace's output with `-f -y -s 0`. A call is named by its kind, the
/// paths of its descriptors below the data folder and the names it is given, and how many times its thread
/// made that call before: "fsync(brivso/plca.txt.new)", "renameat(., \"plca.txt.new\", ., \"plca.txt\") #2".
struct Trace {
    /// The calls of the threads other than the main one that change what lies below the data folder, in
    /// order: those of the writer thread.
    std::vector<std::string> writes;
    /// The calls that a thread other than the main one had entered and not returned from as the run ended.
    std::set<std::string> killed;
};

Trace ReadTrace(const fs::path& file, const fs::path& folder) {
    struct Thread {
        std::map<std::string, int> made;
        std::string last;
        bool isChange = false;
        bool hasReturned = true;
    };
    std::map<int, Thread> threads;
    std::optional<int> main;
    Trace trace;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int id = 0;
        fields >> id >> std::ws;
        std::string rest;
        std::getline(fields, rest);
        Thread& thread = threads[id];
        if (rest.starts_with("<... ")) {
            thread.hasReturned = !rest.ends_with("= ?");
            continue;
        }
        const std::size_t open = rest.find('(');
        if (rest.starts_with("+++") || rest.starts_with("---") || open == std::string::npos) {
            continue;
        }
        const std::string call = rest.substr(0, open);
        if (call == "execve") {
            main = main.value_or(id);
            continue;
        }
        const std::size_t unfinished = rest.find(" <unfinished ...>");
        const std::size_t result = unfinished != std::string::npos ? unfinished : rest.rfind(") = ");
        const std::string arguments = rest.substr(open + 1, result - open - 1);
        thread.hasReturned = unfinished == std::string::npos && !rest.ends_with("= ?");

        // The paths that -y adds after descriptors, and the quoted names.
        std::vector<std::string> parts;
        bool isBelow = false;
        for (std::size_t at = 0; at < arguments.size(); ++at) {
            const char end = arguments[at] == '<' ? '>' : arguments[at] == '"' ? '"' : '\0';
            const std::size_t close = end != '\0' ? arguments.find(end, at + 1) : std::string::npos;
            if (close == std::string::npos) {
                continue;
            }
            std::string part = arguments.substr(at, close - at + 1);
            if (end == '>') {
                const fs::path path = part.substr(1, part.size() - 2);
                const fs::path below = path.lexically_relative(folder);
                isBelow = isBelow || (!below.empty() && *below.begin() != "..");
                part = !below.empty() && *below.begin() != ".." ? below.string() : path.string();
            }
            parts.push_back(std::move(part));
            at = close;
        }
        const bool isWritable = call != "openat" || arguments.find("O_WRONLY") != std::string::npos ||
                                arguments.find("O_RDWR") != std::string::npos ||
                                arguments.find("O_CREAT") != std::string::npos;
        const std::string name = fmt::format("{}({})", call, fmt::join(parts, ", "));
        const int made = ++thread.made[name];
        thread.last = made == 1 ? name : fmt::format("{} #{}", name, made);
        thread.isChange = isBelow && isWritable;
        if (main && id != *main && thread.isChange) {
            trace.writes.push_back(thread.last);
        }
    }
    EXPECT_TRUE(main.has_value()) << "no start in " << file;
    for (const auto& [id, thread] : threads) {
        if (id != main && !thread.hasReturned && !thread.last.empty()) {
            trace.killed.insert(thread.last);
        }
    }
    return trace;
}

/// Starts the game on `folder` under strace, which writes its trace to `traced` and kills the game as one of
/// its threads enters a call of the row for the `nth` time. False if the run ends before that.
bool IsKilledAt(const fs::path& folder, const Row& row, int nth, const fs::path& traced) {
    // The leak checker will not run under a tracer, and a killed run leaks all it has anyway.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string leaks =
        sanitizer != nullptr ? fmt::format("{}:detect_leaks=0", sanitizer) : "detect_leaks=0";
    const std::string game = Process::Built("billiards-drive");
    std::vector<std::string> command = {
        "ASAN_OPTIONS=" + leaks, "strace", "-f", "-qq", "-y", "-s", "0", "-o", traced};
    // The start of the program tells its main thread.
    command.insert(command.end(), {"-e", "trace=execve," + row.call, "-e",
                                   fmt::format("inject={}:signal=KILL:when={}", row.call, nth)});
    // A filter by path keeps the calls on a descriptor of that path, and those given that name: a name in a
    // folder is given as it stands.
    if (row.on != nullptr) {
        command.insert(command.end(), {"-P", game});
        for (const fs::path& file : row.on->paths) {
            command.insert(command.end(), {"-P", folder / file, "-P", file.filename()});
        }
    } else if (row.call == "openat") {
        command.insert(command.end(), {"-P", game, "-P", folder, "-P", folder / "brivso"});
    }
    command.insert(command.end(), {game, "--data-dir", folder});
    Process run(command, "wait 0.5\n");
    const int code = run.Wait();
    EXPECT_TRUE(code == 0 || code == 128 + SIGKILL) << code << ": " << run.Errors().substr(0, 2000);
    return code == 128 + SIGKILL;
}

/// The names and bytes of the files in the folder and below it.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path()).rdbuf();
        contents[fs::relative(entry.path(), folder)] = entry.is_directory() ? "(folder)" : bytes.str();
    }
    return contents;
}

/// Each damage that the start mends is a test of its own, together with those that continue it, so that they
/// run side by side.
class KilledWhileSavingAtEachStepTest : public StartUpTest,
                                        public testing::WithParamInterface<std::string> {};

TEST_P(KilledWhileSavingAtEachStepTest, ARestoreLeavesTheProgressOfTheBackups) {
    Start();
    FinishLevel(10001, true, 0);
    Player().SetPlayerHealth(4321);
    Quit();
    // A run of the game's own leaves what it keeps beside the save, such as the log folder.
    ASSERT_EQ(Process({Process::Built("billiards-drive"), "--data-dir", dataFolder.Path()}).Wait(), 0);
    const TemporaryFolder planted;
    fs::copy(dataFolder.Path(), planted.Path() / "data", fs::copy_options::recursive);

    std::vector<Row> rows;
    for (const std::string call : kChanges) {
        rows.push_back({call});
    }
    for (const std::string call : kOnTemporaries) {
        rows.push_back({call, &kTemporaries});
    }
    // Where the save is read through a link, its first write comes after as many writes of the preferences
    // as the timing of the run allows: the calls that make the folder and write the save are counted apart.
    std::vector<Row> rowsOnTheSavesFiles = rows;
    for (const std::string call : {"mkdirat", "renameat", "unlinkat", "openat", "write", "fsync"}) {
        rowsOnTheSavesFiles.push_back({call, &kSavesFiles});
    }
    // The main thread syncs the data folder once as it keeps the plain file aside, before the writer thread
    // makes the save's folder and syncs the data folder in turn: that sync of the writer's is killed in a
    // start after a run that was killed once the file was aside, where the main thread syncs nothing.
    const std::vector<Row> syncs = {{"fsync"}};
    // Where a link in the place of the save's folder leads: outside the data folder, and never written.
    const TemporaryFolder elsewhere;
    enum class Behind { Nothing, ADamagedSave, AWholeSave };
    const auto linkTheSavesFolder = [&elsewhere](Behind behind) {
        return [&elsewhere, behind](const fs::path& folder) {
            const fs::path led = elsewhere.Path() / "brivso";
            fs::remove_all(led);
            if (behind != Behind::Nothing) {
                fs::copy(folder / "brivso", led, fs::copy_options::recursive);
            }
            fs::remove_all(folder / "brivso");
            if (behind == Behind::ADamagedSave) {
                std::ofstream(led / "plca.txt") << "damaged";
            }
            fs::create_symlink(led, folder / "brivso");
        };
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const std::vector<Row>& rows;
        /// Whether its kills count for the calls of the case before, whose writer thread it repeats.
        bool continues = false;
    } damages[] = {
        {"a damaged save",
         [](const fs::path& folder) { std::ofstream(folder / "brivso/plca.txt") << "damaged"; }, rows},
        {"a plain file as the save's folder",
         [](const fs::path& folder) {
             fs::remove_all(folder / "brivso");
             std::ofstream(folder / "brivso") << "{}";
         },
         rows},
        {"the save's folder kept aside",
         [](const fs::path& folder) {
             fs::remove_all(folder / "brivso");
             std::ofstream(folder / "brivso.damaged") << "{}";
         },
         syncs, true},
        {"a link as the save's folder, to a damaged save", linkTheSavesFolder(Behind::ADamagedSave),
         rowsOnTheSavesFiles},
        {"a link as the save's folder, to a whole save", linkTheSavesFolder(Behind::AWholeSave),
         rowsOnTheSavesFiles},
        // As where the link led to a drive that is not there.
        {"a link as the save's folder, to no save", linkTheSavesFolder(Behind::Nothing), rowsOnTheSavesFiles},
        {"a dangling link as the save",
         [&elsewhere](const fs::path& folder) {
             fs::remove(folder / "brivso/plca.txt");
             fs::create_symlink(elsewhere.Path() / "absent", folder / "brivso/plca.txt");
         },
         rows},
    };
    const TemporaryFolder traces;
    const fs::path traced = traces.Path() / "trace";
    const fs::path folder = fs::weakly_canonical(dataFolder.Path());
    // Each call of the writer thread in a run that ended without a kill, and the first row that killed the
    // game at that call; in the case, and in those that continue it.
    std::set<std::string> written;
    std::map<std::string, std::string> killedBy;
    std::vector<std::string> calls;
    const auto checkCalls = [&] {
        for (const std::string& call : written) {
            const auto killed = killedBy.find(call);
            // A call made again, by a later write of the same file, comes in an order that the timing of the
            // posts decides: only the first of each is sure to be killed.
            EXPECT_TRUE(killed != killedBy.end() || call.find(" #") != std::string::npos)
                << "the writer thread is never killed at " << call;
            calls.push_back(
                fmt::format("{} at {}", call, killed != killedBy.end() ? killed->second : "none"));
        }
        written.clear();
        killedBy.clear();
    };
    int runs = 0;
    int kills = 0;
    bool isTested = false;
    for (const auto& [what, damage, rowsOfDamage, continues] : damages) {
        isTested = continues ? isTested : what == GetParam();
        if (!isTested) {
            continue;
        }
        std::vector<std::string> killsByRow;
        for (const Row& row : rowsOfDamage) {
            int nth = 1;
            for (;; ++nth) {
                SCOPED_TRACE(fmt::format("{}, killed at {} {}", what, row.Name(), nth));
                fs::remove_all(dataFolder.Path());
                fs::copy(planted.Path() / "data", dataFolder.Path(), fs::copy_options::recursive);
                damage(dataFolder.Path());
                const std::map<std::string, std::string> ledTo = Contents(elsewhere.Path());
                ++runs;
                const bool isKilled = IsKilledAt(folder, row, nth, traced);
                const Trace trace = ReadTrace(traced, folder);
                EXPECT_EQ(Contents(elsewhere.Path()), ledTo) << "where a link led was written";
                if (isKilled) {
                    ++kills;
                    for (const std::string& call : trace.killed) {
                        killedBy.try_emplace(call, fmt::format("{}, {} {}", what, row.Name(), nth));
                    }
                } else {
                    written.insert(trace.writes.begin(), trace.writes.end());
                }
                // After a run that ended of itself as after a kill.
                Start();
                ASSERT_EQ(Player().PlayerHealth(), 4321);
                ASSERT_EQ(Player().PlayerPassLvMax(), 10001);
                Quit();
                ASSERT_EQ(Contents(elsewhere.Path()), ledTo) << "where a link led was written";
                if (!isKilled) {
                    break;
                }
            }
            killsByRow.push_back(fmt::format("{} {}", row.Name(), nth - 1));
        }
        RecordProperty(fmt::format("kills at {}", what), fmt::to_string(fmt::join(killsByRow, ", ")));
    }
    ASSERT_GT(runs, 0) << "no damage is " << GetParam();
    checkCalls();
    RecordProperty("writer's calls", fmt::to_string(fmt::join(calls, "; ")));
    RecordProperty("runs", runs);
    RecordProperty("kills", kills);
}

INSTANTIATE_TEST_SUITE_P(, KilledWhileSavingAtEachStepTest,
                         testing::Values("a damaged save", "a plain file as the save's folder",
                                         "a link as the save's folder, to a damaged save",
                                         "a link as the save's folder, to a whole save",
                                         "a link as the save's folder, to no save",
                                         "a dangling link as the save"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             bool isNewWord = true;
                             for (const char letter : info.param) {
                                 const bool isLetter = std::isalnum(static_cast<unsigned char>(letter)) != 0;
                                 if (isLetter) {
                                     name += isNewWord ? static_cast<char>(std::toupper(letter)) : letter;
                                 }
                                 isNewWord = letter == ' ' || (isNewWord && !isLetter);
                             }
                             return name;
                         });

} // namespace
} // namespace Game
