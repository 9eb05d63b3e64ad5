#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "engine/core/Random.h"
#include "framework/startup/GameMgr.h"
#include "support/Process.h"
#include "support/StartUpTest.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Starts from a record with some progress in it.
class SaveFileTest : public StartUpTest {
protected:
    SaveFileTest() {
        Start();
        FinishLevel(10001, true, 999999);
        FinishLevel(10002, true, 0);
        Player().SetPlayerHealth(4321);
        Player().SetPlayerEnergy(3);
    }

    static void ExpectProgress() {
        ASSERT_TRUE(GameMgr::Instance()->CanEnterGame);
        EXPECT_EQ(Player().PlayerHealth(), 4321);
        EXPECT_EQ(Player().PlayerEnergy(), 3);
        EXPECT_EQ(Player().PlayerPassLvMax(), 10002);
        EXPECT_THAT(Player().PlayerPassInfos(),
                    ElementsAre(PlayerPassInfo{10001, 3}, PlayerPassInfo{10002, 1}));
    }

    void LeaveALevelUnfinished() {
        Player().mPlayerSaveLevelInfo = DataInfoManager::Instance()->GetLevelData(10003, true).value();
        Player().IsExistContinueLv = true;
    }
};

TEST_F(SaveFileTest, EverythingSurvivesRestartsUnchanged) {
    LeaveALevelUnfinished();
    Player().SetPlayerEnergy(Player().PlayerEnergyMax() + 2);
    Player().SetPlayerHeadMsg("7");
    Player().SetGameLanguage(15);
    Player().SetPlayerLogicCountSumDict("mode_select", 4);
    Player().SetPlayerRTC(2);
    Player().PlayerWinCount = 5;
    Player().PlayerLoseCount = 6;
    Player().PlayerWinConsecutiveCount = 2;
    Player().PlayerLastGameRecord = 1;
    const auto withoutTime = [this] {
        Quit();
        Json save = Json::Parse(ReadSave());
        save.Erase("mPlayerOffLineTime");
        return save.Dump();
    };
    const std::string before = withoutTime();
    Start(10);
    EXPECT_EQ(withoutTime(), before);
}

TEST_F(SaveFileTest, ASavedEnergyOnePastTheMaximumLoadsAsTheMaximum) {
    const int full = Player().PlayerEnergyMax();
    for (const auto& [saved, loaded] : {std::pair{0, 0},
                                        {full - 1, full - 1},
                                        {full, full},
                                        {full + 1, full},
                                        {full + 2, full + 2},
                                        {full + 9, full + 9}}) {
        Quit();
        EditSave("mPlayerEnergy", MaskedInt(saved).Text());
        Start();
        EXPECT_EQ(Player().PlayerEnergy(), loaded) << saved;
    }
}

TEST_F(SaveFileTest, ADamagedSaveIsRestoredFromTheBackups) {
    Quit();
    const std::string whole = ReadSave();
    RandomSequence chance(1);
    std::string noise(whole.size(), '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(chance.Next()); });
    std::vector<std::string> damaged = {"",   whole.substr(0, whole.size() / 2), noise, "null", "[]", "7",
                                        "{}", std::string(100000, '[')};
    const Json record = Json::Parse(whole);
    for (const auto& [member, value] : record.Entries()) {
        Json mistyped = record;
        mistyped.Set(member, Json::Array{Json(true), Json(true)});
        damaged.push_back(mistyped.Dump());
    }
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 600));
        WriteSave(text);
        Start();
        ExpectProgress();
        Quit();
    }

    WriteSave("");
    Start();
    RunSeconds(Player().PlayerTltTime() + 1);
    EXPECT_EQ(Player().PlayerEnergy(), 4) << "the timer runs after a restore";
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideTheNewestOnly) {
    Quit();
    const auto keptAside = [this] { return Files::Read(dataFolder.Path() / "brivso/plca.txt.damaged"); };
    for (const std::string damage : {"first damage", "[\"second damage\"]"}) {
        WriteSave(damage);
        Start();
        ExpectProgress();
        Quit();
        EXPECT_EQ(keptAside(), Scramble(damage));
    }
    // What a run leaves before its first save is not damaged, and the copy stays as it was.
    WriteSave("");
    Start();
    Quit();
    EXPECT_EQ(keptAside(), Scramble("[\"second damage\"]"));
}

TEST_F(SaveFileTest, WhatCannotBeReadAsASaveIsKeptAsideWithTheReason) {
    namespace fs = std::filesystem;
    const fs::path folder = dataFolder.Path() / "brivso";
    const struct {
        fs::path damaged;
        std::function<void()> damage;
        std::string reason;
    } cases[] = {
        {folder / "plca.txt", [&] { fs::resize_file(folder / "plca.txt", std::uintmax_t{1} << 30); },
         "larger than 16 MB"},
        // The record comes back from its backups, and the next save makes the folder anew.
        {folder,
         [&] {
             fs::remove_all(folder);
             std::ofstream(folder) << "no folder";
         },
         "not a folder"},
    };
    for (const auto& [damaged, damage, reason] : cases) {
        SCOPED_TRACE(reason);
        Quit();
        damage();
        const std::uintmax_t size = fs::file_size(damaged);
        Launch();
        std::vector<std::string> warnings;
        Object listener;
        Log::MainThreadEntry().Add(&listener, [&warnings](const LogEntry& entry) {
            if (entry.type == LogType::Warning) {
                warnings.push_back(entry.message);
            }
        });
        RunFrames(2);
        listener.Expire();
        ExpectProgress();
        EXPECT_THAT(warnings, Contains(fmt::format("{0} was damaged ({1}) and is kept as {0}.damaged",
                                                   damaged.string(), reason)));
        EXPECT_EQ(fs::file_size(damaged.string() + ".damaged"), size);
        Start();
        ExpectProgress();
    }
}

TEST_F(SaveFileTest, SenselessValuesInAReadableSaveAreReplaced) {
    LeaveALevelUnfinished();
    Quit();
    LevelInfo level = PlayerSave::FromJson(Json::Parse(ReadSave())).mPlayerSaveLevelInfo;
    level.balls.back().ballId = 99;
    EditSave("mPlayerSaveLevelInfo", level.ToJson());
    EditSave("mPlayerHealth", "many");
    EditSave("mPlayerEnergy", "");
    EditSave("PlayerHeadID", "17");
    EditSave("PlayerLogicCountSum", "{broken text");
    EditSave("mPlayerOffLineTime", INT64_MAX);
    EditSave("mPlayerOffRemainTime", INT64_MIN);
    Json::Array passes = Json::Parse(ReadSave())["mPlayerPassInfoSave"].Items();
    for (int levelId = -3000; levelId < kFirstLevelId; levelId += 7) {
        passes.push_back(Json::Members{{"PassLvID", levelId}, {"PassLvStar", 2}});
    }
    EditSave("mPlayerPassInfoSave", passes);
    Start();
    ExpectProgress();
    EXPECT_EQ(Player().PlayerHeadMsg(), "1");
    EXPECT_FALSE(Player().IsExistContinueLv);
    EXPECT_THAT(TakeErrors(), ElementsAre("Data 'energy = '", "Data 'gold = 'many"));
}

TEST_F(SaveFileTest, WithDamagedBackupsTooTheGameStartsAfresh) {
    Quit();
    WriteSave("");
    dataFolder.Write("preferences.json", R"({"fgc1": "x", "fgc2": 5, "fgc3": "y", "fgc5": "10001,3,10002"})");
    Start();
    ASSERT_TRUE(GameMgr::Instance()->CanEnterGame);
    EXPECT_EQ(Player().PlayerEnergy(), Player().PlayerEnergyMax());
    EXPECT_GT(Player().PlayerHealth(), 0);
    EXPECT_EQ(Player().PlayerPassLvMax(), 10001);
    EXPECT_THAT(Player().PlayerPassInfos(), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains("Recover PassedLvData failed!"));
}

TEST_F(SaveFileTest, AnotherVersionDropsOnlyTheUnfinishedLevel) {
    LeaveALevelUnfinished();
    version = "2.0";
    Start();
    ExpectProgress();
    EXPECT_FALSE(Player().IsExistContinueLv);
    EXPECT_EQ(Player().GV, "2.0");
}

TEST_F(SaveFileTest, APauseWhileTheSaveIsBeingReadWritesNothing) {
    Quit();
    const std::string save = ReadSave();
    Launch(60);
    ASSERT_FALSE(GameMgr::Instance()->CanEnterGame);
    World::SetAppPaused(true);
    World::SetAppPaused(false);
    Files::FinishWrites();
    EXPECT_EQ(ReadSave(), save);
    RunFrames(2);
    ExpectProgress();
}

TEST_F(SaveFileTest, ASaveThatVanishedIsWrittenAgain) {
    Files::FinishWrites();
    std::filesystem::remove_all(dataFolder.Path() / "brivso");
    Start();
    ExpectProgress();
}

// The damaged save keeps a second name where it can, and is moved where the system refuses one: the restore
// never writes over it.
TEST_F(SaveFileTest, ADamagedSaveRefusedASecondNameIsMovedAside) {
    namespace fs = std::filesystem;
    Quit();
    const fs::path save = dataFolder.Path() / "brivso/plca.txt";
    const TemporaryFolder traces;
    for (const std::string refusal : {"EXDEV", "ENOSYS", "EACCES"}) {
        SCOPED_TRACE(refusal);
        WriteSave("damaged");
        fs::remove(save.string() + ".damaged");
        // The leak checker will not run under a tracer.
        Process game({"ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", traces.Path() / "trace",
                      "-e", "trace=linkat", "-e", "inject=linkat:error=" + refusal,
                      Process::Built("billiards-drive"), "--data-dir", dataFolder.Path()},
                     "until LobbyWindow 20\n");
        ASSERT_EQ(game.Wait(), 0) << game.Errors().substr(0, 2000);
        EXPECT_THAT(Files::Read(traces.Path() / "trace").value_or(""),
                    AllOf(HasSubstr("= -1 " + refusal), HasSubstr("(INJECTED)")));
        EXPECT_THAT(game.Errors(),
                    AllOf(HasSubstr(save.string() + ".damaged"), Not(HasSubstr("cannot be kept"))));
        EXPECT_EQ(Files::Read(save.string() + ".damaged"), Scramble("damaged"));
        // The energy fills up over the time that the run took on a real clock.
        Start();
        EXPECT_EQ(Player().PlayerHealth(), 4321);
        EXPECT_EQ(Player().PlayerPassLvMax(), 10002);
        Quit();
    }
}

// As a run that was cut short leaves it, where the save could only be moved aside.
TEST_F(SaveFileTest, AMissingSaveWithADamagedOneKeptAsideIsRestoredFromTheBackups) {
    Quit();
    const std::filesystem::path save = dataFolder.Path() / "brivso/plca.txt";
    WriteSave("damaged");
    std::filesystem::rename(save, save.string() + ".damaged");
    Start();
    ExpectProgress();
}

/// The names below the folder, each with where it leads if it is a link: a loop of links is no error here.
std::map<std::string, std::string> Entries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        entries[entry.path().lexically_relative(folder)] =
            entry.is_symlink() ? "-> " + fs::read_symlink(entry).string() : "";
    }
    return entries;
}

// As where the link led to a drive that is not there: the backups hold the progress, and the save is written
// anew in a folder of the game's own.
TEST_F(SaveFileTest, ALinkAsTheSavesFolderToNoSaveIsRestoredFromTheBackups) {
    namespace fs = std::filesystem;
    Quit();
    const fs::path folder = dataFolder.Path() / "brivso";
    const fs::path aside = folder.string() + ".damaged";
    const TemporaryFolder elsewhere;
    const fs::path absent = elsewhere.Path() / "absent";
    const fs::path empty = elsewhere.Path() / "empty";
    const fs::path loop = elsewhere.Path() / "loop";
    fs::create_directory(empty);
    fs::create_symlink(loop, loop);
    const struct {
        const char* what;
        fs::path target;
        /// As a copy of the data folder that keeps links as links leaves it: a rename between two names of
        /// one link does nothing.
        bool isKeptAsItself = false;
    } cases[] = {
        {"a path that does not exist", absent},
        {"an empty folder", empty},
        {"a loop of links", loop},
        {"a path that does not exist, with a second name of the link kept aside", absent, true},
    };
    const std::map<std::string, std::string> ledTo = Entries(elsewhere.Path());
    for (const auto& [what, target, isKeptAsItself] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        fs::remove_all(aside);
        fs::create_symlink(target, folder);
        if (isKeptAsItself) {
            ASSERT_EQ(::linkat(AT_FDCWD, folder.c_str(), AT_FDCWD, aside.c_str(), 0), 0);
        }
        Start();
        ExpectProgress();
        Player().SetPlayerHeadMsg("7"); // the backups do not hold it, so only a save that was written has it
        Start();
        ExpectProgress();
        EXPECT_EQ(Player().PlayerHeadMsg(), "7");
        Quit();
        EXPECT_EQ(Entries(elsewhere.Path()), ledTo) << "where the link led was changed";
    }
}

// Whatever stands in the place of the save or of its folder that is not the game's own is damage, whatever
// stands at the name it is kept as: both starts have the progress of the backups, the first write leaves a
// folder of the game's own with a plain save in it, and where a link led is as it was.
TEST_F(SaveFileTest, WhateverStandsInThePlaceOfTheSaveIsRestoredFromTheBackups) {
    namespace fs = std::filesystem;
    Quit();
    const fs::path folder = dataFolder.Path() / "brivso";
    const fs::path save = folder / "plca.txt";
    const TemporaryFolder elsewhere;
    const fs::path absent = elsewhere.Path() / "absent";
    const fs::path empty = elsewhere.Path() / "empty";
    const fs::path loop = elsewhere.Path() / "loop";
    const fs::path plain = elsewhere.Path() / "plain";
    fs::create_directory(empty);
    fs::create_symlink(loop, loop);
    std::ofstream(plain) << "not a save";
    using Plant = std::function<void(const fs::path&)>;
    const auto link = [](const fs::path& target) -> Plant {
        return [target](const fs::path& at) { fs::create_symlink(target, at); };
    };
    struct Thing {
        const char* what;
        Plant plant;
    };
    std::vector<Thing> linksToNoSave = {
        {"a dangling link", link(absent)},
        {"a loop of links", link(loop)},
        {"a link to an empty folder", link(empty)},
        // As no name of the game's own can be.
        {"a link to a name too long", link(elsewhere.Path() / std::string(300, 'n'))},
    };
    std::vector<Thing> inTheFoldersPlace = linksToNoSave;
    inTheFoldersPlace.insert(
        inTheFoldersPlace.end(),
        {{"a link to a plain file", link(plain)},
         {"a plain file", [](const fs::path& at) { std::ofstream(at) << "{}"; }},
         {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }}});
    // What stands at the name that the thing in the way is kept as; `at` is where that thing stands.
    const struct {
        const char* what;
        std::function<void(const fs::path& at, const fs::path& aside)> plant;
    } asides[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a folder",
         [](const fs::path&, const fs::path& aside) { fs::create_directories(aside / "within"); }},
        {"a plain file", [](const fs::path&, const fs::path& aside) { std::ofstream(aside) << "older"; }},
        {"a dangling link",
         [&](const fs::path&, const fs::path& aside) { fs::create_symlink(absent, aside); }},
        // As a copy that keeps links as links leaves it.
        {"a second name of it",
         [](const fs::path& at, const fs::path& aside) {
             ASSERT_EQ(::linkat(AT_FDCWD, at.c_str(), AT_FDCWD, aside.c_str(), 0), 0);
         }},
    };
    const std::map<std::string, std::string> ledTo = Entries(elsewhere.Path());
    const auto kindAt = [](const fs::path& path) {
        std::error_code unknown;
        return fs::symlink_status(path, unknown).type();
    };
    // Each row starts from the same backups, so that a row that loses them fails alone.
    const std::string backups = Files::Read(dataFolder.Path() / "preferences.json").value();
    for (const auto& [place, things] : {std::pair{save, linksToNoSave}, {folder, inTheFoldersPlace}}) {
        for (const auto& [what, plant] : things) {
            for (const auto& [asideWhat, plantAside] : asides) {
                const std::string_view kind = what;
                // The game never makes a folder there, and what stands in the way holds on: left as it is.
                if (place == folder && asideWhat == std::string_view("a folder") &&
                    (kind == "a plain file" || kind == "a pipe")) {
                    continue;
                }
                SCOPED_TRACE(fmt::format("{} as {}, with {} as {}.damaged", what, place.filename().string(),
                                         asideWhat, place.filename().string()));
                fs::remove_all(folder);
                fs::remove_all(folder.string() + ".damaged");
                dataFolder.Write("preferences.json", backups);
                if (place == save) {
                    fs::create_directory(folder);
                }
                plant(place);
                plantAside(place, place.string() + ".damaged");

                Start();
                ExpectProgress();
                Player().SetPlayerHeadMsg(
                    "7"); // the backups do not hold it, so only a save that was written has it
                Quit();
                EXPECT_EQ(kindAt(folder), fs::file_type::directory);
                EXPECT_EQ(kindAt(save), fs::file_type::regular);
                Start();
                ExpectProgress();
                EXPECT_EQ(Player().PlayerHeadMsg(), "7");
                Quit();
                EXPECT_EQ(Entries(elsewhere.Path()), ledTo) << "where the link led was changed";
                EXPECT_EQ(Files::Read(plain), "not a save");
            }
        }
    }
}

// A start that ends after it has looked for a save kept aside, and before its first write, leaves the save's
// place as it found it.
TEST_F(SaveFileTest, ALookForASaveKeptAsideChangesNothing) {
    namespace fs = std::filesystem;
    Quit();
    const fs::path folder = dataFolder.Path() / "brivso";
    const TemporaryFolder elsewhere;
    const auto savesPlace = [this] {
        std::map<std::string, std::string> place = Entries(dataFolder.Path());
        std::erase_if(place, [](const auto& entry) { return !entry.first.starts_with("brivso"); });
        return place;
    };
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"no save's folder", [] {}},
        {"a link as the save's folder", [&] { fs::create_symlink(elsewhere.Path(), folder); }},
    };
    WriteAsset("Data/Levelinfo.bytes", "");
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        plant();
        const std::map<std::string, std::string> before = savesPlace();
        Start();
        EXPECT_THAT(World::Failure().value_or(""), HasSubstr("Levelinfo.bytes"));
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        Quit();
        EXPECT_EQ(savesPlace(), before);
    }
}

// The start has found the save, and something else removes it before the read begins.
TEST_F(SaveFileTest, ASaveRemovedAsTheStartGoesToReadItIsSaidToBe) {
    const std::string save = (dataFolder.Path() / "brivso/plca.txt").string();
    Files::FinishWrites();
    std::filesystem::remove(save);
    EXPECT_THAT(
        [&] { DataMaster::Instance()->LoadFile(save, DataMaster::LoadType::Custom, 0, 0); },
        testing::ThrowsMessage<std::runtime_error>(save + " was removed as the game went to read it"));
}

TEST_F(SaveFileTest, ADataFolderNamedThroughALinkAndTheFolderAboveIsTheOneUsed) {
    // "link/.." is the folder above where the link leads, which the text alone does not tell.
    const std::filesystem::path there = dataFolder.Path() / "elsewhere";
    std::filesystem::create_directories(there / "inner");
    std::filesystem::create_directory_symlink(there / "inner", dataFolder.Path() / "link");
    Quit();
    options.dataFolder = dataFolder.Path() / "link/../data";
    Start();
    Player().SetPlayerHealth(7777);
    Start();
    EXPECT_EQ(Player().PlayerHealth(), 7777);
    Quit();
    EXPECT_TRUE(std::filesystem::is_regular_file(there / "data/brivso/plca.txt"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "data"));
}

TEST_F(SaveFileTest, OnAFullDiskTheErrorIsLoggedAndTheOldSaveStaysWhole) {
    options.echoFrom = LogType::Exception; // standard error may be a file, which the limit would cut short
    Start();
    Files::FinishWrites();
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);

    Player().SetPlayerHealth(1);
    RunFrames();
    // The game plays on with what it has in hand.
    EXPECT_EQ(World::Failure(), std::nullopt);
    EXPECT_EQ(Player().PlayerHealth(), 1);
    world.reset();

    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("plca.txt")), Each(HasSubstr("cannot write"))));
    Start();
    ExpectProgress();
}

TEST_F(SaveFileTest, ADamagedTableEndsTheRunByFileAndRowAndLeavesTheSaveAlone) {
    const std::string pack = R"("c_iapjb3":[)";
    const auto shipped = [](const char* file) { return Files::Read(World::ShippedAssets() / file).value(); };
    std::string config = Scramble(shipped("Data/Configdata.bytes"));
    const std::size_t numbers = config.find(pack) + pack.size();
    config.erase(numbers, config.find(',', numbers) + 1 - numbers);

    const struct {
        const char* file;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"Data/Levelinfo.bytes", "", "Data/Levelinfo.bytes: parse error"},
        {"Data/Levelinfo.bytes", Scramble(R"({"Levelinfo":[{"c_id":"x"}]})"), "Levelinfo.bytes, row 1: c_id"},
        {"Data/Configdata.bytes", Scramble(config), "Configdata.bytes, row 1: c_iapjb3"},
        {"Data/Globaldata", R"({"Globaldata":[{"ID":10999,"c_data":"Elvish,99"}]})",
         "words/10999: the table is missing"},
        {"Data/words/10001", R"({"10001":[{"c_id":1,"c_words":"a"},{"c_id":"1","c_words":"b"}]})",
         "10001, row 2: id 1"},
        {"Data/level.json", R"([{"id":10001,"balls":[{"ballId":16}]}])", "level.json, row 1"},
    };
    Quit();
    const std::string save = ReadSave();
    for (const auto& [file, bytes, message] : cases) {
        WriteAsset(file, bytes);
        Start(100);
        DataInfoManager::Instance();
        EXPECT_THAT(World::Failure().value_or(""), HasSubstr(message));
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        Quit();
        EXPECT_EQ(ReadSave(), save) << message;
        WriteAsset(file, shipped(file));
    }
}

TEST_F(SaveFileTest, LayoutsComeInFileOrderAndAreFilledFromTheirSettings) {
    const std::string balls = R"("balls":[{"ballType":0,"ballId":0},{"ballType":2,"ballId":8,"posX":1.5}])";
    WriteAsset(
        "Data/level.json",
        fmt::format("\xEF\xBB\xBF[{{\"id\":89999,{0}}},{{\"id\":90000,{0}}},{{\"id\":10003,{0}}}]", balls));
    const DataInfoManager& layouts = *DataInfoManager::Instance();
    EXPECT_THAT(layouts.GetAllLevelIds(), ElementsAre(89999, 10003));
    EXPECT_FALSE(layouts.IsLevelExist(90000));
    EXPECT_EQ(layouts.GetLevelData(90000, true).value().balls.at(1).posX, 1.5F);
    EXPECT_FALSE(layouts.GetLevelData(10001, true));

    const int misses = DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(10003)->LevelCueMax();
    EXPECT_EQ(layouts.GetLevelData(10003, true)->CueNumber, misses);
    EXPECT_EQ(layouts.GetLevelData(10003, true)->CueRound, 1);
    EXPECT_EQ(layouts.GetLevelData(10003, false)->CueRound, 0);
}

} // namespace
} // namespace Game
