/*
 * Keeps the player's coins, energy, level results and identity. StoreCoins and StoreEnergy clamp
 * and hold a value, while SetPlayerHealth and SetPlayerEnergy also announce it and save. Energy
 * below the maximum starts a countdown whose end adds a point and stores again, which goes on
 * until the maximum is reached. A finished solo level passes through RecordLevelResult to
 * RecordWin, which updates the stars and gives back a point of energy. InitPlayerInfo must come
 * first, since the energy steps depend on the loaded maximum and countdown length.
 */
#include "data/player/PlayerInfo.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "data/LocalTicks.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "framework/loop/Timer.h"
#include "framework/messages/EventMsgHelper.h"
#include "framework/startup/GameMgr.h"
#include "services/network/SimpleHttp.h"
#include "services/server/Protocol.h"
#include "table/GameEvents.h"

#include <numeric>

namespace Game {
namespace {

constexpr std::size_t kNameDigits = 7;

void Save() {
    GameMgr::Instance()->SaveGameData();
}

} // namespace

void PlayerInfo::InitPlayerInfo(const Json& config) {
    EventMsgHelper::SendEvent_SetEnterUIDescription("Initialize the player configuration files");
    // This comes before the coins and energy are set: it supplies dGB and dTl, and StoreEnergy
    // compares against the maximum it loads.
    LoadConfig(config);
    SetPlayerHealth(dGB);
    SetPlayerEnergy(dTl);
    PlayerRCT = 0;
    SetPlayerPassLvMax(0);
    GV = AppConst::Get().GameVerison;
    SetGameLanguage(Device::SystemLanguage());
    PlayerHeadID = "1";
    StoreName("Player" + dealString(Device::UniqueIdentifier()));
    PlayerWinCount = 0;
    PlayerLoseCount = 0;
    PlayerWinConsecutiveCount = 0;
    PlayerLoseConsecutiveCount = 0;
    PlayerLastGameRecord = -1;
    IsInitComplete = true;
}

void PlayerInfo::SetPlayerHealth(int coins) {
    StoreCoins(coins);
    // The amount is read back because StoreCoins may have clamped it: a request for -30 is stored
    // as 0.
    PlayerInfoChange(UpdateMsg::UPDATE_MSG_GOLD, PlayerHealth());
    Save();
}

void PlayerInfo::StoreCoins(int coins) {
    mPlayerHealth = MaskedInt(std::clamp(coins, 0, kLargestAmount)).Text();
}

void PlayerInfo::SetPlayerEnergy(int energy) {
    // Only a single point on top of an exactly full store is dropped. With a maximum of 5, going
    // from 5 to 6 stays at 5, but going from 5 to 10 stores 10, so larger grants may exceed the
    // maximum.
    const bool onePastFull = PlayerEnergy() == PlayerEnergyMax() && energy == PlayerEnergyMax() + 1;
    StoreEnergy(onePastFull ? PlayerEnergyMax() : energy);
    PlayerInfoChange(UpdateMsg::UPDATE_MSG_ENERGY, PlayerEnergy());
    Save();
}

void PlayerInfo::StoreEnergy(int energy) {
    mPlayerEnergy = MaskedInt(std::clamp(energy, 0, kLargestAmount)).Text();
    if (PlayerEnergy() >= PlayerEnergyMax()) {
        mPlayerOffRemainTime = 0;
    } else if (IsCanRecover) {
        StartEnergyTimer();
    }
}

void PlayerInfo::StartEnergyTimer() {
    if (!mEnergyTimer) {
        mEnergyTimer = GameMgr::CreateTimer("energy");
    }
    // Spending more energy during a countdown must not restart it, or the next point would keep
    // moving away.
    if (mEnergyTimer->IsRunning) {
        return;
    }
    // The remainder carried over from offline time shortens one countdown only; the exchange
    // clears it, so later ones run the full length.
    const int seconds = mOffLineRemainTime != 0 ? std::exchange(mOffLineRemainTime, 0) : PlayerTltTime();
    mEnergyTimer->StartCountTime(static_cast<float>(seconds), {this, &PlayerInfo::RecoverEnergyProess},
                                 {this, &PlayerInfo::RecoverEnergy}, false);
}

void PlayerInfo::RecoverEnergy() {
    Log::Info("recover energy!");
    // If the energy is still short of the maximum, this leads back through StoreEnergy to
    // StartEnergyTimer for the next point.
    SetPlayerEnergy(PlayerEnergy() + 1);
}

void PlayerInfo::RecoverEnergyProess(float secondsLeft) {
    if (!PlayerEnergyRecover.HasHandlers()) {
        return;
    }
    if (PlayerEnergy() >= PlayerEnergyMax() || secondsLeft == 0) {
        PlayerEnergyRecover(0, true);
    } else {
        mPlayerOffRemainTime = static_cast<std::int64_t>(secondsLeft);
        PlayerEnergyRecover(secondsLeft, false);
    }
}

int PlayerInfo::PlayerPassLvMax() const {
    return JsonFields::ParseNumber<int>(mPlayerPassLvMax).value_or(0);
}

void PlayerInfo::SetPlayerHeadMsg(const std::string& portraitId) {
    PlayerHeadID = portraitId;
    PlayerInfoChange(UpdateMsg::UPDATE_MSG_PLAYERHEAD, PlayerHeadID);
    Save();
}

void PlayerInfo::SetGameLanguage(int language) {
    // A language that is not positive or is already set changes nothing, though the record is
    // still saved. Both Chinese variants share one word table, and the language kept is the one
    // ChangeLanguage returns.
    if (language > 0 && language != mGameLanguage) {
        const bool isChinese =
            language == Device::kChineseSimplified || language == Device::kChineseTraditional;
        mGameLanguage =
            DataMgr::Instance()->GameWordInfo().ChangeLanguage(isChinese ? Device::kChinese : language);
    }
    Save();
}

void PlayerInfo::StoreName(const std::string& name) {
    mPlayerName = name;
    SimpleHttp::SetReporter(name);
}

int PlayerInfo::GetPlayerRTC() {
    std::int64_t& loginTime = GameMgr::Instance()->LoginGameTime;
    // Reading the count also resets it once the local calendar day is later than that of the
    // stored login time. Two minutes across midnight are enough, while a clock set back resets
    // nothing.
    if (LocalTicks::IsLaterDay(LocalTicks::Now(), loginTime)) {
        PlayerRCT = 0;
        loginTime = LocalTicks::Now();
    }
    return PlayerRCT;
}

int PlayerInfo::GetPlayerLogicCountSumDict(const std::string& name, int fallback) const {
    // Uses find because operator[] would insert the missing name.
    const auto found = mPlayerLogicCountSumDict.find(name);
    return found != mPlayerLogicCountSumDict.end() ? found->second : fallback;
}

void PlayerInfo::SetPlayerLogicCountSumDict(const std::string& name, int value) {
    mPlayerLogicCountSumDict[name] = std::clamp(value, -kLargestAmount, kLargestAmount);
}

std::string PlayerInfo::GetRandomPlayerName() {
    return "Player" + dealString("");
}

std::string PlayerInfo::dealString(std::string_view identifier) {
    // Each chunk of the identifier yields one digit, the sum of its character codes modulo 10.
    // With 32 characters the chunks are 4 long, and "abcd" sums to 394 and gives 4. An identifier
    // under 7 characters has chunks of 1, and random digits fill the rest, so its name is not
    // repeatable.
    const std::size_t chunk = std::max<std::size_t>(1, identifier.size() / kNameDigits);
    std::string digits;
    for (std::size_t start = 0; digits.size() < kNameDigits; start += chunk) {
        if (start < identifier.size()) {
            const std::string_view part = identifier.substr(start, chunk);
            digits += std::to_string(std::accumulate(part.begin(), part.end(), 0U) % 10);
        } else {
            digits += std::to_string(Random::Range(0, 9));
        }
    }
    return digits;
}

int PlayerInfo::CheckStarStage(const LevelSetInfoDetail& settings, int score) {
    // The higher threshold is tested first. With thresholds of 200 and 300, a score of 250 earns 2
    // stars and 300 earns 3; anything below 200 still earns 1.
    if (score >= settings.LevelStar3Point()) {
        return 3;
    }
    return score >= settings.LevelStar2Point() ? 2 : 1;
}

void PlayerInfo::onLevelComplete(const LevelEndInfo& result) {
    RecordLevelResult(result.isWin, result.Score);
}

void PlayerInfo::RecordLevelResult(bool isWin, int score) {
    if (GlobalData::Get().playMode != GameMode::PlayAlone) {
        return;
    }
    // These are set before RecordWin, which saves partway through; otherwise that save would still
    // offer the finished level for continuing.
    mPlayerSaveLevelInfo.balls.clear();
    mIsCompleteLv = true;
    IsExistContinueLv = false;
    if (isWin) {
        RecordWin(DataMgr::Instance()->GameLevelInfo().value().id, score);
    }
    Save();
}

void PlayerInfo::RecordWin(int levelId, int score) {
    const LevelSetInfoDetail* settings =
        DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId);
    const int stars = settings != nullptr ? CheckStarStage(*settings, score) : 1;
    // Has to be worked out before AddPass, which adds the level to the list.
    const bool isNew = std::ranges::count(mPlayerPassInfo, levelId, &PlayerPassInfo::PassLvID) == 0;
    // Replaying an earlier level does not lower the maximum: winning 10003 after 10005 leaves
    // 10005.
    SetPlayerPassLvMax(std::max(PlayerPassLvMax(), levelId));
    AddPass({levelId, stars});

    // The point that the level cost comes back. This saves, so the result is complete by now.
    SetPlayerEnergy(PlayerEnergy() + 1);
    if (isNew) {
        AddNewPassedLv(levelId);
    }
}

void PlayerInfo::AddPass(PlayerPassInfo pass) {
    pass.PassLvStar = std::clamp(pass.PassLvStar, 1, 3);
    const auto known = std::ranges::find(mPlayerPassInfo, pass.PassLvID, &PlayerPassInfo::PassLvID);
    if (known == mPlayerPassInfo.end()) {
        mPlayerPassInfo.push_back(pass);
    } else {
        // A replay can only raise the stars: 3 followed by 2 stays 3. Each level therefore keeps a
        // single entry with its best result.
        known->PassLvStar = std::max(known->PassLvStar, pass.PassLvStar);
    }
}

void PlayerInfo::OnReceive(int kind, const std::string& text) {
    if (kind == NetMsg::NET_MSG_PLAYERINFO) {
        Json::Parse(text);
    }
}

void PlayerInfo::onGameSaveProgress(const LevelInfo& progress) {
    Log::Info("{}", progress.ToJson().Dump());
}

} // namespace Game
