#include "framework/startup/GameMgr.h"

#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LocalTicks.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/loop/Timer.h"
#include "framework/messages/EventMsgHelper.h"
#include "services/analytics/StatisticsHelper.h"
#include "services/bridge/SDKManager.h"
#include "services/network/SimpleHttp.h"
#include "services/server/NetMgr.h"
#include "ui/core/dialogs/MessageBox.h"

#include <atomic>

namespace Game {
namespace {

constexpr float kFirstReprobeSeconds = 30;
constexpr float kReprobeSeconds = 90;
constexpr int kWordCannotSave = 103;
constexpr int kWordLostAtQuit = 104;

/// The save at quit. It outlasts the GameMgr, so that whoever ends the run can still ask how it went.
struct QuitSave {
    std::string warning; ///< Worded while the words are still there.
    bool isTried = false;
    std::atomic<bool> isWritten = false; ///< Set on the writer's thread.
};

std::string SaveFile() {
    return AppConst::DataPath().append(AppConst::PersistentDataFileName);
}

/// The folder and an empty save, before the first save fills it: should the run end before that is written,
/// the next start restores the record from its backups rather than beginning afresh. If they cannot be made,
/// the save reports it.
void CreateEmptySaveFile() {
    // Should a link be put in its place meanwhile, it goes, and is not followed.
    if (!Files::CreateEmpty(SaveFile())) {
        Log::Error("cannot create {}: it cannot be opened", SaveFile());
    }
}

} // namespace

void GameMgr::SetDamagedSaveAside(std::string_view why) {
    namespace fs = std::filesystem;
    const fs::path save = SaveFile();
    const fs::path folder = save.parent_path();
    // Something else in the save folder's place holds no save at all, and it is what goes.
    if (const fs::file_status found = Files::Look(folder).status;
        fs::exists(found) && !fs::is_directory(found)) {
        Files::SetAside(folder, "not a folder", Files::Aside::Moved);
        return;
    }
    const Files::Found found = Files::Look(save, false);
    const bool isEmpty = fs::is_regular_file(found.status) && found.size == 0;
    if (fs::exists(found.status) && !isEmpty) {
        Files::SetAside(save, why);
    }
}

/// The outcomes of the writes of the save, in order, until the main thread takes them.
struct GameMgr::SaveOutcomes {
    void Add(bool written) {
        const std::scoped_lock lock(mutex);
        outcomes.push_back(written);
    }

    std::vector<bool> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(outcomes, {});
    }

    std::mutex mutex;
    std::vector<bool> outcomes;
};

void GameMgr::StartGame() {
    LoginGameTime = LocalTicks::Now();
    if (!SDKManager::Instance()->InitSDKManager()) {
        Log::Error("init sdk error.........");
        return;
    }
    AppConst::Get().GameVerison = SDKManager::Instance()->GetAppVersion();
    StatisticsHelper::SendStartGamePro(StatisticsHelper::GameProgressType::start_up);
    GetNetState();

    try {
        if (!DataMaster::IsMissing(SaveFile())) {
            ReadSave(SaveFile());
        } else if (IsRestoreDue()) {
            RestoreSave();
        } else {
            CreateSave();
        }
    } catch (const std::exception& error) {
        World::Fail(error.what());
        return;
    }
    CallAfter(this, Seconds(kFirstReprobeSeconds), [this] { GetNest(); });
}

void GameMgr::ReadSave(const std::string& file) {
    GetNetState();
    DataMgr::Instance()->InitGameData();
    DataMaster::Instance()->LoadFile(file, DataMaster::LoadType::Custom, UpdateMsg::UPDATE_MSG_PLAYERINFO,
                                     DataMaster::kScrambled);
    IsFirstEnterGame = false;
}

/// A damaged save, or the folder in its place, is kept aside before the restored record replaces it, and so
/// is a link in the place of the folder before a folder is made there; a run that ended between the two
/// leaves no save but the copy. A link still in the place of the save or of its folder, that leads to no
/// save, is the same damage before the first write has put the game's own in its place.
bool GameMgr::IsRestoreDue() {
    const std::filesystem::path save = SaveFile();
    const std::filesystem::path folder = save.parent_path();
    return Files::IsSetAside(folder) || Files::IsSetAside(save) ||
           std::filesystem::is_symlink(Files::Look(folder, false).status) ||
           std::filesystem::is_symlink(Files::Look(save, false).status);
}

/// As for an empty save: the backups hold the progress, and a new player's first save would write over them.
void GameMgr::RestoreSave() {
    Log::Warning("{} is missing, but a damaged one was kept aside or a link stands in the place of it or of "
                 "its folder: the record is restored from its backups",
                 SaveFile());
    GetNetState();
    IsFirstEnterGame = false;
    Player().onReceive(UpdateMsg::UPDATE_MSG_PLAYERINFO, "");
}

void GameMgr::CreateSave() {
    EventMsgHelper::SendEvent_SetEnterUIVersion(AppConst::Get().GameVerison);
    GetNetState();
    DataMgr::Instance()->InitGameData();
    CanEnterGame = true;
    StatisticsHelper::SendStartGamePro(StatisticsHelper::GameProgressType::data_init);
    Player().IsCanRecover = true;
    CreateEmptySaveFile();
    SaveGameData();
}

/// A save that fails leaves the old file whole and the record in hand; the next save, or the quit, tries
/// again.
void GameMgr::SaveGameData() {
    if (CanEnterGame && !World::Failure()) {
        // A save made during the quit is the last chance to keep the record; its outcome is kept for the end.
        QuitSave* const atQuit = World::IsQuitting() ? &PerRun<QuitSave>() : nullptr;
        if (atQuit != nullptr) {
            atQuit->isTried = true;
            atQuit->isWritten = false;
        }
        Player().SerializableSavePlayerInfo();
        if (!mSaveOutcomes) {
            mSaveOutcomes = std::make_shared<SaveOutcomes>();
        }
        DataMaster::WriteToFile(SaveFile(), Player().ToJson().Dump(),
                                [outcomes = mSaveOutcomes, atQuit](std::error_code error) {
                                    outcomes->Add(!error);
                                    if (atQuit != nullptr) {
                                        atQuit->isWritten = !error;
                                    }
                                });
    }
}

void GameMgr::OnAppQuit() {
    PerRun<QuitSave>().warning = LocalizationManager::GetWordMsgByID(kWordLostAtQuit);
    SaveGameData();
}

std::optional<std::string> GameMgr::ProgressLostAtQuit() {
    const QuitSave& atQuit = PerRun<QuitSave>();
    if (!atQuit.isTried || atQuit.isWritten) {
        return std::nullopt;
    }
    return atQuit.warning;
}

void GameMgr::OnFrame() {
    HearSaveOutcomes();
}

void GameMgr::HearSaveOutcomes() {
    if (mSaveOutcomes) {
        for (const bool written : mSaveOutcomes->Take()) {
            mSaveWarningWaits = !written && (mSaveWarningWaits || !mIsSaveFailing);
            mIsSaveFailing = !written;
        }
    }
    if (mSaveWarningWaits && MessageBox::ShowNotice(LocalizationManager::GetWordMsgByID(kWordCannotSave))) {
        mSaveWarningWaits = false;
    }
}

void GameMgr::GetNetState(Handler<bool> onResult) {
    if (onResult) {
        mCurrentNetCall = std::move(onResult);
    }
    if (!Network::IsReachable()) {
        ReportNetState(false);
        return;
    }
    Log::Info("ping.......................0");
    Network::Send({.url = AppConst::SimulateVersionDefaultAddr()}, this,
                  [this](const HttpResponse& response) {
                      Log::Info("ping.......................1");
                      if (response.Ok()) {
                          Log::Info("ping.......................3");
                      } else {
                          Log::Info("ping.......................2  {}", response.error);
                      }
                      ReportNetState(response.Ok());
                  });
}

/// The receiver hears the news before the flag changes.
void GameMgr::ReportNetState(bool reachable) {
    const Handler<bool> receiver = mCurrentNetCall; // it may replace itself
    receiver(reachable);
    SimpleHttp::SetNetFlag(reachable);
}

void GameMgr::GetNest() {
    if (!mTimerNetState) {
        mTimerNetState = CreateTimer("net");
    }
    mTimerNetState->StartCountTime(kReprobeSeconds, {}, {this, &GameMgr::GetNest}, false);
    GetNetState();
}

Ref<Timer> GameMgr::CreateTimer(std::string_view /*name*/) {
    return SceneObject::Create("timer")->AddComponent<Timer>();
}

void GameMgr::onReceive(int messageId, const std::string& /*content*/) {
    if (messageId == NetMsg::NET_MSG_LOGIN) {
        NetMgr::Instance()->SendNetMessage(fmt::format("'m':{}", NetMsg::NET_MSG_PLAYERINFO));
    }
}

} // namespace Game
