#pragma once

#include "engine/core/Event.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class Timer;

/// The application object: it starts the game, saves the record, and probes the connection now and then.
class GameMgr : public LegacyComponentSingleton<GameMgr> {
public:
    /// Binds the host, loads the tables, and reads or creates the save; `CanEnterGame` tells when that is
    /// done. A damaged table ends the run with `World::Fail` and leaves the save as it is.
    void StartGame();

    /// Does nothing before `CanEnterGame`, or once the run has failed.
    void SaveGameData();
    void Save() { SaveGameData(); }

    /// Keeps a save that could not be taken over beside it, as "plca.txt.damaged" in place of any older one,
    /// while it stays in its place until the restored record replaces it; `why`, if known, goes into the log.
    /// An empty save, left by a run that ended before its first write, is nothing to keep. Where something
    /// other than a folder stands in the save folder's place, that is moved aside instead, and the next save
    /// makes the folder anew. A start that finds no save but such a copy restores the record from its
    /// backups.
    static void SetDamagedSaveAside(std::string_view why = {});

    /// Probes the connection and sets `SimpleHttp::NetFlag`. A handler is kept, and also gets the results of
    /// later probes, until another replaces it or its owner is gone.
    void GetNetState(Handler<bool> onResult = {});

    /// Probes now, and again whenever its timer runs out.
    void GetNest();

    static Ref<Timer> CreateTimer(std::string_view name);

    /// Once the world has quit and its last files are written: what to tell the player, in their language,
    /// when the save at quit failed and so what they earned since the last good save is lost. Nothing when it
    /// was written, or when there was nothing to save.
    static std::optional<std::string> ProgressLostAtQuit();

    /// A reply handler for the game server: answers the login by asking for the player's data.
    void onReceive(int messageId, const std::string& content);

    void OnAppPause(bool /*paused*/) override { SaveGameData(); }
    void OnAppQuit() override;
    void OnFrame() override;

    bool CanEnterGame = false; ///< The player's record is ready.
    bool IsFirstEnterGame = true;
    std::int64_t LoginGameTime = 0; ///< Local ticks.

private:
    void ReadSave(const std::string& file);
    /// Whether a start that finds no save restores the record from its backups, rather than begin afresh.
    static bool IsRestoreDue();
    void RestoreSave();
    void CreateSave();
    void ReportNetState(bool reachable);

    /// Tells the player once that saves are failing, and again if they fail after one has worked.
    void HearSaveOutcomes();

    struct SaveOutcomes;

    Ref<Timer> mTimerNetState;
    Handler<bool> mCurrentNetCall;
    std::shared_ptr<SaveOutcomes> mSaveOutcomes; ///< Shared with the writer's thread.
    bool mIsSaveFailing = false;                 ///< Since the last save that was written.
    bool mSaveWarningWaits = false;              ///< For another message box to close.
};

} // namespace Game
