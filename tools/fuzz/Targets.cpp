// Feeds hostile bytes to whatever reads input from outside. The environment variable FUZZ_TARGET chooses
// the reader; the script "run" beside this file tries them all.

#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/Scrambling.h"
#include "driver/Driver.h"
#include "engine/render/Rendering.h"
#include "framework/startup/GameMgr.h"
#include "services/bridge/HostPlugin.h"
#include "services/server/Frames.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/Label.h"
#include "widgets/UIRoot.h"

namespace {

using namespace Game;

constexpr double kCalendar = 1893499200;

/// A complaint in the log is a fair answer to bad input. An exception that nobody expected is not.
void AbortOnExceptions() {
    Log::AddListener(nullptr, [](const LogEntry& entry) {
        if (entry.type == LogType::Exception) {
            std::abort();
        }
    });
}

void ReachTheLobby(driver::Driver& game) {
    AbortOnExceptions();
    if (game.Execute("until LobbyWindow 5")["ok"] != true || Player().PlayerHealth() < 0 ||
        Player().PlayerEnergy() < 0) {
        std::abort();
    }
}

/// One game for all inputs. It is never quit: the fuzzer ends the process.
driver::Driver& RunningGame() {
    static driver::Driver* const game = [] {
        auto* started = new driver::Driver({.now = kCalendar}, LogType::Exception);
        ReachTheLobby(*started);
        return started;
    }();
    return *game;
}

void StartWith(const driver::TemporaryFolder& folder) {
    driver::Driver game({.dataFolder = folder.Path(), .now = kCalendar}, LogType::Exception);
    ReachTheLobby(game);
}

void SaveFile(const std::string& input) {
    const driver::TemporaryFolder folder;
    folder.Write("brivso/plca.txt", Scramble(input));
    StartWith(folder);
}

/// With an empty save, so that the record is restored from the backups among the preferences.
void PreferencesAndSettings(const std::string& input) {
    try {
        app::ParseSettings(input);
    } catch (const std::runtime_error&) {
        Log::Info("the settings were refused");
    }
    const driver::TemporaryFolder folder;
    folder.Write("brivso/plca.txt", "");
    folder.Write("preferences.json", input);
    StartWith(folder);
}

/// The shipped tables that reading a record consults, parsed once: parsing them, the words above all, is
/// most of what a start costs. A record needs no words, so the rows that declare languages are left out; with
/// the global values in place, the restore of an empty save does not load the words either.
struct RecordTables {
    static Json WithoutLanguages(const Json& global) {
        constexpr int kFirstLanguageRow = 10001;
        Json::Array rows = global["Globaldata"].Items();
        std::erase_if(rows,
                      [](const Json& row) { return row["ID"].Get<int>().value_or(0) >= kFirstLanguageRow; });
        return Json::Members{{"Globaldata", rows}};
    }

    Json levels = DataMaster::resourcesLoad(std::string(LevelSetInfo::kFile), DataMaster::kScrambled);
    Json global =
        WithoutLanguages(DataMaster::resourcesLoad(std::string(GlobaInfo::kFile), DataMaster::kPlain));
    Json config = DataMaster::resourcesLoad(std::string(PlayerConfig::kFile), DataMaster::kScrambled);
};

/// The save's text and, after the first zero byte, the preferences', straight to the code that reads them, in
/// a world of their own but without a game around them. Whatever the bytes, the record comes out usable, with
/// no amount below zero, and written so that it reads back.
void SavedRecord(const std::string& input) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    const driver::TemporaryFolder folder;
    if (end < input.size()) {
        folder.Write("preferences.json", std::string_view(input).substr(end + 1));
    }
    const World world(
        {.dataFolder = folder.Path(), .echoFrom = LogType::Exception, .virtualCalendar = kCalendar});
    AbortOnExceptions();
    static const RecordTables tables;
    DataMgr& data = *DataMgr::Instance();
    data.GameLevelSetInfo().InitLevelSetInfo(tables.levels);
    data.GameGlobalInfo().InitGlobalInfo(tables.global, data.GameWordInfo());
    Player().InitPlayerInfo(tables.config);
    // An empty text is restored from the backups, as is one that cannot be read.
    Player().onReceive(UpdateMsg::UPDATE_MSG_PLAYERINFO, input.substr(0, end));
    if (!GameMgr::Instance()->CanEnterGame || Player().PlayerHealth() < 0 || Player().PlayerEnergy() < 0) {
        std::abort();
    }
    PlayerSave::FromJson(Json::Parse(Player().ToJson().Dump()));
}

void PurchaseAnswer(const std::string& input) {
    driver::Driver& game = RunningGame();
    const int coinsBefore = Player().PlayerHealth();
    HostPlugin::Answer("PaySuc", input);
    game.RunFrame();
    if (Player().PlayerHealth() < coinsBefore) {
        std::abort();
    }
}

void Text(const std::string& input) {
    driver::Driver& game = RunningGame();
    const Ref<SceneObject> holder = SceneObject::Create("text", UIManager::Instance()->Root()->sceneObject());
    const Ref<Label> label = holder->AddComponent<Label>();
    label->SetSize({static_cast<float>(input.size() % 7) * 60 + 1, 90});
    label->SetText(input);
    Rendering::Get().BuildFrame();
    Destroy(holder);
    game.RunFrame();
}

/// However the bytes are split into reads, the same frames must come out.
void SocketFrames(const std::string& input) {
    const auto read = [&](std::size_t chunk) {
        std::vector<std::string> bodies;
        FrameReader reader;
        try {
            for (std::size_t at = 0; at < input.size(); at += chunk) {
                reader.OnReceive(std::string_view(input).substr(at, chunk),
                                 [&](std::string_view body) { bodies.emplace_back(body); });
            }
        } catch (const std::runtime_error&) {
            bodies.emplace_back("refused");
        }
        return bodies;
    };
    if (read(input.size()) != read(input.size() % 5 + 1)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const std::map<std::string_view, void (*)(const std::string&)> kTargets{
        {"save", SaveFile},      {"preferences", PreferencesAndSettings},
        {"record", SavedRecord}, {"purchase", PurchaseAnswer},
        {"text", Text},          {"frames", SocketFrames},
    };
    const char* name = std::getenv("FUZZ_TARGET");
    kTargets.at(name != nullptr ? name : "")(std::string(bytes, bytes + size));
    return 0;
}
