/*
 * Runs the application object without scenes, against a host that records calls, and edits its
 * save file between runs. `Launch` quits, moves the calendar, builds a new world, attaches the
 * host and only then starts the game; `Start` adds the first two frames. `Quit` keeps the clock's
 * time for the next launch.
 */
#include "support/StartUpTest.h"

#include "data/Scrambling.h"
#include "framework/startup/GameMgr.h"

using namespace Game;

namespace {

constexpr const char* kSaveFile = "brivso/plca.txt";

} // namespace

class StartUpTest::Host final : public HostPlugin {
public:
    // The host reads the test's fields at each call, so a test can change its answers while the
    // game runs.
    explicit Host(StartUpTest& test) : m_Test(test) {}

    Result Call(std::string_view method, const Arguments& arguments) override {
        if (method == "InitGameSDK") {
            return true;
        }
        if (method == "GetAppVersion") {
            return m_Test.version;
        }
        // Every question that begins with "Is" gets the same answer, and none of them is noted.
        if (method.starts_with("Is")) {
            return m_Test.advertsAreLoaded;
        }
        m_Test.hostCalls.push_back(arguments.empty() ? std::string(method)
                                                     : fmt::format("{}({})", method, arguments[0]));
        return {};
    }

private:
    StartUpTest& m_Test;
};

void StartUpTest::Start(double secondsAway) {
    Launch(secondsAway);
    RunFrames(2);
}

void StartUpTest::Launch(double secondsAway) {
    Quit();
    *options.virtualCalendar += secondsAway;
    Restart();
    // Attached before the game starts, so that the calls made while starting reach this host.
    HostPlugin::Attach(std::make_unique<Host>(*this));
    GameMgr::Instance()->StartGame();
}

void StartUpTest::Quit() {
    if (world) {
        // Read while the world is still there, as the next launch adds its time away to it.
        options.virtualCalendar = Time::UnixNow();
        world.reset();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

std::string StartUpTest::ReadSave() const {
    // The same `Scramble` call serves for reading and for writing.
    return Scramble(Files::Read(dataFolder.Path() / kSaveFile).value());
}

void StartUpTest::WriteSave(const std::string& text) const {
    dataFolder.Write(kSaveFile, Scramble(text));
}

void StartUpTest::EditSave(std::string_view member, Json value) const {
    Json save = Json::Parse(ReadSave());
    save.Set(member, std::move(value));
    WriteSave(save.Dump());
}

void StartUpTest::FinishLevel(int levelId, bool isWin, int score) {
    // The result carries no level id, so the current level has to be set first.
    DataMgr::Instance()->SetGameLevelInfo(LevelInfo{.id = levelId});
    Player().RecordLevelResult(isWin, score);
}
