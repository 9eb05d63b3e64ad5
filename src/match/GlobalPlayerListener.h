#pragma once

#include "data/LevelInfo.h"
#include "framework/Prelude.h"
#include "framework/messages/MessageEvent.h"

namespace Game {

/// Listens for the whole run: remembers what the save file and the last win brought, and credits purchases.
class GlobalPlayerListener final : public Object {
public:
    static GlobalPlayerListener& Get() { return PerRun<GlobalPlayerListener>(); }

    /// Before the save file is read.
    static void Init();

    bool shouldCheckContinueLevel = true;   ///< Nobody has asked for `continueLevel` yet.
    std::optional<LevelInfo> continueLevel; ///< The unfinished level that the save held at start-up.
    int newPassedLevelId = 0;               ///< The level that was last passed for the first time.

private:
    void OnPlayerContinueLevelInfo(const LevelInfo& level) { continueLevel = level; }
    void OnNewPassedLv(int levelId);
    void OnPayCallBack(const std::string& goodsID, bool success);
    static void OnBuyCoinSucess(const std::string& goodsID);
    static void OnBuyEnergySucess(const std::string& goodsID);

    /// The end of a lost level and the player's leaving or restarting: nothing is done with them here.
    void OnGameReallyLoseMsg(const MessageEvent& /*message*/) {}
    void OnGameManualRetryMsg(const MessageEvent& /*message*/) {}
    void OnGameManualQuitMsg(const MessageEvent& /*message*/) {}
};

} // namespace Game
