#pragma once

#include "data/player/PlayerConfig.h"
#include "data/player/PlayerSave.h"
#include "engine/core/Event.h"
#include "framework/Prelude.h"

#include <any>
#include <map>

namespace Game {

class LevelSetInfoDetail;
class Timer;
struct LevelEndInfo;

/// The ids of the record's notifications.
struct UpdateMsg {
    static constexpr int UPDATE_MSG_PLAYERINFO = 5001; ///< The read kind of the save file.
    static constexpr int UPDATE_MSG_GOLD = 5002;       ///< With the coins, an int.
    static constexpr int UPDATE_MSG_ENERGY = 5003;     ///< With the energy, an int.
    static constexpr int UPDATE_MSG_PLAYERHEAD = 5004; ///< With the portrait's id, a std::string.
};

/// The player's record; `Player()` in DataMgr.h gives the one of this run. Changing the coins, the energy,
/// the portrait or the language saves it. The plain fields that it inherits are saved along with the next
/// change.
class PlayerInfo : public Object, public PlayerConfig, public PlayerSave {
public:
    /// Coins, energy and counters stop here, so that adding to them cannot overflow.
    static constexpr int kLargestAmount = 999'999'999;

    /// The coins. They never go below 0.
    int PlayerHealth() const { return MaskedInt::Unmask(mPlayerHealth).value_or(0); }
    void SetPlayerHealth(int coins);

    /// One point more than the maximum is held at the maximum, but bought energy may exceed it. While there
    /// is less, a timer brings it back.
    int PlayerEnergy() const { return MaskedInt::Unmask(mPlayerEnergy).value_or(0); }
    void SetPlayerEnergy(int energy);

    /// The id of the highest passed level, or 0.
    int PlayerPassLvMax() const;
    void SetPlayerPassLvMax(int levelId) { mPlayerPassLvMax = std::to_string(levelId); }

    /// In the order in which the levels were first passed.
    const std::vector<PlayerPassInfo>& PlayerPassInfos() const { return mPlayerPassInfo; }

    const std::string& PlayerHeadMsg() const { return PlayerHeadID; }
    void SetPlayerHeadMsg(const std::string& portraitId);

    /// To change the texts on the screen too, go through `LocalizationManager::ChangeLanguage`.
    int GameLanguage() const { return mGameLanguage; }
    void SetGameLanguage(int language);

    /// Identifies the device in error reports; the player is shown under `PlayerPropertyHelper::PlayerName`.
    const std::string& PlayerName() const { return mPlayerName; }

    /// Free-coin videos watched today; the first look on a later day starts again at 0.
    int GetPlayerRTC();
    void SetPlayerRTC(int videos) { PlayerRCT = videos; }

    int GetPlayerLogicCountSumDict(const std::string& name, int fallback = 0) const;
    void SetPlayerLogicCountSumDict(const std::string& name, int value);

    /// False while an arcade level is being played, which makes every save keep it as the level to continue.
    bool IsCompleteLv() const { return mIsCompleteLv; }
    void SetIsCompleteLv(bool complete) { mIsCompleteLv = complete; }

    /// Takes the table's progress, or the lack of it, as the level to continue.
    const LevelInfo& InquireLevelInfo();

    static std::string GetRandomPlayerName();

    /// Seven digits that follow from a device's identifier; chance fills in for one that is too short.
    static std::string dealString(std::string_view identifier);

    /// The stars to keep for a passed level: at least one.
    static int CheckStarStage(const LevelSetInfoDetail& settings, int score);

    /// Loads the configuration and takes the values of a first run.
    void InitPlayerInfo(const Json& config);

    /// Brings the saved fields up to date, and writes their backups to the preferences.
    bool SerializableSavePlayerInfo();

    /// Takes over the save file's text, or restores the record from the backups if it is damaged.
    void onReceive(int kind, const std::string& text);

    /// A reply handler for the game server. The player data that it sends is parsed, but has no use yet.
    static void OnReceive(int kind, const std::string& text);

    /// Ends the arcade level being played; in the other modes it does nothing.
    void RecordLevelResult(bool isWin, int score);
    void onLevelComplete(const LevelEndInfo& result);
    void onGameSaveProgress(const LevelInfo& progress);

    /// The energy timer's two callbacks.
    void RecoverEnergy();
    void RecoverEnergyProess(float secondsLeft);

    /// An `UpdateMsg` id and the new value.
    Event<int, const std::any&> PlayerInfoChange;

    /// The seconds until the next point of energy, and whether the wait is over.
    Event<float, bool> PlayerEnergyRecover;

    /// Raised at start-up when the save holds an unfinished level.
    Event<const LevelInfo&> ContinueLevel;

    /// With the id of a level that was passed for the first time.
    Event<int> AddNewPassedLv;

    bool IsInitComplete = false;
    bool IsCanRecover = false; ///< The record is ready, so the energy timer may run.

private:
    void StoreCoins(int coins);
    void StoreEnergy(int energy);
    void StoreName(const std::string& name);
    void StartEnergyTimer();
    void RecordWin(int levelId, int score);

    void WriteBackups() const;
    void TakeOver(const PlayerSave& saved);
    void TakeOverAmounts(const PlayerSave& saved);
    void TakeOverStatistics(const PlayerSave& saved);
    void TakeOverContinueLevel(const PlayerSave& saved);
    void CatchUp(const PlayerSave& saved);
    void Restore();
    void RestorePasses();
    void AddPass(PlayerPassInfo pass);

    std::vector<PlayerPassInfo> mPlayerPassInfo;
    std::map<std::string, int> mPlayerLogicCountSumDict;
    int mOffLineRemainTime = 0; ///< Seconds for the timer's next start, in place of a whole period.
    bool mIsCompleteLv = true;
    Ref<Timer> mEnergyTimer;
};

} // namespace Game
