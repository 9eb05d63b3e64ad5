// How the record is saved, loaded, and restored from its backups.

#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "data/LocalTicks.h"
#include "data/player/PlayerPropertyHelper.h"
#include "engine/core/Fields.h"
#include "engine/core/Preferences.h"
#include "framework/messages/EventMsgHelper.h"
#include "framework/startup/GameMgr.h"
#include "services/analytics/StatisticsHelper.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

/// The preference keys of the backups.
constexpr std::string_view kEnergyKey = "fgc1";
constexpr std::string_view kCoinsKey = "fgc2";
constexpr std::string_view kHighestLevelKey = "fgc3";
constexpr std::string_view kVideosKey = "fgc4";
constexpr std::string_view kPassesKey = "fgc5";
constexpr std::string_view kVersionKey = "fg6";
constexpr std::string_view kWinsKey = "fg7";
constexpr std::string_view kLossesKey = "fg8";
constexpr std::string_view kLastResultKey = "fg9";

// The largest video cool-down that is accepted from a save, in seconds: 86,400, one day.
constexpr std::int64_t kLongestCooldown = 24 * 60 * 60;

/// A count that was read from storage, where anything may have happened to it.
int SoundCount(std::int64_t count) {
    // Clamps while the number still has 64 bits, so a stored 5,000,000,000 becomes 999,999,999
    // instead of wrapping in the cast, and -3 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, PlayerInfo::kLargestAmount));
}

// Text that was no number arrives here as an empty optional and fails. 0 passes, since it stands
// for no level passed yet; the upper bound itself is excluded.
bool IsLevelIdOrZero(std::optional<int> id) {
    return id && *id >= 0 && *id < kFirstVersusLayoutId;
}

/// A masked amount from its backup, or `fallback` if that is damaged too.
int BackedUpAmount(std::string_view key, std::string_view what, int fallback) {
    const std::optional<int> amount = MaskedInt::Unmask(Preferences::GetString(key));
    if (!amount) {
        Log::Error("the stored {} preference is empty", what);
    }
    return amount.value_or(fallback);
}

// Builds a separate save and touches nothing in the record, so a failure halfway leaves no mixture
// of old and new values. Text that does not parse, a member of the wrong kind and an impossible
// highest level all give an empty result, on which `onReceive` turns to the backups.
std::optional<PlayerSave> ReadSave(const std::string& text) {
    try {
        const PlayerSave saved = PlayerSave::FromJson(Json::Parse(text));
        const bool isSound = IsLevelIdOrZero(JsonFields::ParseNumber<int>(saved.mPlayerPassLvMax));
        return isSound ? std::optional(saved) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// A damaged record may name levels that do not exist, and as many as it likes.
bool IsKnownLevel(int levelId) {
    return DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) != nullptr;
}

bool CanBeContinued(const LevelInfo& level) {
    // Both bounds are excluded: 999,999 passes, 1,000,000 does not. One immodest number is enough
    // to refuse the level.
    const auto isModest = [](int number) { return number > -1'000'000 && number < 1'000'000; };
    return level.IsPlayable() &&
           DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(level.id) != nullptr &&
           std::ranges::all_of(std::array{level.CueRound, level.Cuetime, level.CueNumber, level.CueScore},
                               isModest);
}

// Empty both when there is no table and when the table has no progress to tell of, so callers need
// only one check.
std::optional<LevelInfo> TableProgress() {
    const Ref<GameResponse> table = GameResponse::InstanceNotAutoCreate();
    return table ? table->SaveProgress() : std::nullopt;
}

} // namespace

// Without progress the flag turns false but the level stored earlier stays in place, so check
// `IsExistContinueLv` before using the result. The reference is to the member, which a later call
// or save can overwrite.
const LevelInfo& PlayerInfo::InquireLevelInfo() {
    const std::optional<LevelInfo> progress = TableProgress();
    IsExistContinueLv = progress.has_value();
    mPlayerSaveLevelInfo = progress.value_or(mPlayerSaveLevelInfo);
    return mPlayerSaveLevelInfo;
}

bool PlayerInfo::SerializableSavePlayerInfo() {
    // The working list is private to the record; only this copy is among the fields that `ToJson`
    // writes. Without it, passes added since the last save would be missing from the file.
    mPlayerPassInfoSave = mPlayerPassInfo;
    // In the other modes, or once the level is complete, the stored level and its flag stay as
    // they are. They also stay if the table has no progress.
    if (GlobalData::Get().playMode == GameMode::PlayAlone && !mIsCompleteLv) {
        if (const std::optional<LevelInfo> progress = TableProgress()) {
            mPlayerSaveLevelInfo = *progress;
            IsExistContinueLv = true;
        }
    }
    // `CatchUp` measures the time away from this moment, so it has to be renewed with every save.
    mPlayerOffLineTime = LocalTicks::Now();
    // The counters travel as JSON text within one string member; `TakeOverStatistics` parses them
    // back.
    PlayerLogicCountSum =
        Json(Json::Members(mPlayerLogicCountSumDict.begin(), mPlayerLogicCountSumDict.end())).Dump();
    WriteBackups();
    return true;
}

void PlayerInfo::WriteBackups() const {
    // Flattens the passes into pairs of id and stars: level 1 with 3 stars and level 2 with 2
    // stars become "1,3,2,2". `RestorePasses` relies on this order.
    std::vector<int> passes;
    for (const PlayerPassInfo& pass : mPlayerPassInfo) {
        passes.insert(passes.end(), {pass.PassLvID, pass.PassLvStar});
    }
    // Energy and coins are stored still masked, because `BackedUpAmount` and `Restore` unmask what
    // they read.
    Preferences::SetString(kEnergyKey, mPlayerEnergy);
    Preferences::SetString(kCoinsKey, mPlayerHealth);
    Preferences::SetInt(kHighestLevelKey, PlayerPassLvMax());
    Preferences::SetInt(kVideosKey, PlayerRCT);
    Preferences::SetString(kPassesKey, fmt::to_string(fmt::join(passes, ",")));
    Preferences::SetString(kVersionKey, GV);
    Preferences::SetInt(kWinsKey, PlayerWinCount);
    Preferences::SetInt(kLossesKey, PlayerLoseCount);
    Preferences::SetInt(kLastResultKey, PlayerLastGameRecord);
    Preferences::Save();
}

void PlayerInfo::onReceive(int kind, const std::string& text) {
    // Empty text leads to the backups whatever the kind is. Other text counts only with the save
    // file's kind and is ignored otherwise.
    if (text.empty()) {
        DataMgr::Instance()->InitGameData();
        GameMgr::SetDamagedSaveAside(DataMaster::Instance()->ReadProblem());
        Restore();
    } else if (kind == UpdateMsg::UPDATE_MSG_PLAYERINFO) {
        if (const std::optional<PlayerSave> saved = ReadSave(text)) {
            TakeOver(*saved);
        } else {
            // Has to come before `Restore`, which ends by saving the game again.
            GameMgr::SetDamagedSaveAside();
            Restore();
            Log::Info("Data is destroyed. Reload data now!");
        }
    }
}

// The order matters: `CatchUp` works on the energy, video count and cool-down that the first steps
// load, and the timer may start only after `CatchUp` has set its remaining time.
void PlayerInfo::TakeOver(const PlayerSave& saved) {
    EventMsgHelper::SendEvent_SetEnterUIDescription("Initialize the game data");
    TakeOverAmounts(saved);
    TakeOverStatistics(saved);
    if (!saved.mPlayerName.empty()) {
        StoreName(saved.mPlayerName);
    }
    // An id that is not in the list leaves the current portrait unchanged.
    if (std::ranges::count(PlayerPropertyHelper::SP_PORTRAITS_ID, saved.PlayerHeadID) > 0) {
        PlayerHeadID = saved.PlayerHeadID;
    }
    SetGameLanguage(saved.mGameLanguage);
    // Copied as text without another check, because `ReadSave` has already refused anything that
    // is not a level id or 0.
    mPlayerPassLvMax = saved.mPlayerPassLvMax;
    for (const PlayerPassInfo& pass : saved.mPlayerPassInfoSave) {
        if (IsKnownLevel(pass.PassLvID)) {
            AddPass(pass);
        }
    }

    IsCanRecover = true;
    // 0 is the default of a save without a time. Counting from it would look like an enormously
    // long absence.
    if (saved.mPlayerOffLineTime != 0) {
        CatchUp(saved);
    }
    SetPlayerEnergy(PlayerEnergy()); // starts the timer
    GameMgr::Instance()->CanEnterGame = true;
    // Comes after the other fields are loaded, since it may raise `ContinueLevel`, whose handlers
    // can then read a complete record.
    TakeOverContinueLevel(saved);
    StatisticsHelper::SendStartGamePro(StatisticsHelper::GameProgressType::data_init);
}

void PlayerInfo::TakeOverAmounts(const PlayerSave& saved) {
    // A saved energy goes through the setter, against the start energy: one point past the maximum is held
    // at the maximum. Its backup is taken as it stands.
    if (const std::optional<int> energy = MaskedInt::Unmask(saved.mPlayerEnergy)) {
        SetPlayerEnergy(*energy);
    } else {
        Log::Error("Data 'energy = '{}", saved.mPlayerEnergy);
        StoreEnergy(BackedUpAmount(kEnergyKey, "energy", dTl));
    }

    const std::optional<int> coins = MaskedInt::Unmask(saved.mPlayerHealth);
    if (!coins) {
        Log::Error("Data 'gold = '{}", saved.mPlayerHealth);
    }
    // Tests whether there is an amount, not whether it is above 0: a player who saved 0 coins
    // keeps 0 and does not get the backup.
    StoreCoins(coins ? *coins : BackedUpAmount(kCoinsKey, "coins", dGB));
}

void PlayerInfo::TakeOverStatistics(const PlayerSave& saved) {
    PlayerWinCount = SoundCount(saved.PlayerWinCount);
    PlayerLoseCount = SoundCount(saved.PlayerLoseCount);
    PlayerWinConsecutiveCount = SoundCount(saved.PlayerWinConsecutiveCount);
    PlayerLoseConsecutiveCount = SoundCount(saved.PlayerLoseConsecutiveCount);
    PlayerLastGameRecord = saved.PlayerLastGameRecord;
    PlayerRCT = SoundCount(saved.PlayerRCT);
    // Still the cool-down as it was when saved; `CatchUp` takes the time away off it later.
    PlayerOffRemainRCT = std::clamp<std::int64_t>(saved.PlayerOffRemainRCT, 0, kLongestCooldown);

    const Json counters = Json::TryParse(saved.PlayerLogicCountSum).value_or(nullptr);
    for (const auto& [name, count] : counters.Entries()) {
        // A counter that is no integer is kept under its name with the value 0.
        SetPlayerLogicCountSumDict(name, count.Get<int>().value_or(0));
    }
}

/// Another version may have moved the balls or the limits, so its unfinished level is dropped.
void PlayerInfo::TakeOverContinueLevel(const PlayerSave& saved) {
    EventMsgHelper::SendEvent_SetEnterUIVersion(saved.GV);
    if (saved.GV != GV) {
        EventMsgHelper::SendEvent_SetEnterUIVersion(GV);
        Log::Info("The game version error{}", std::string(25, '`'));
        EventMsgHelper::SendEvent_SetEnterUIDescription("game version is error, reload game data");
    } else if (saved.IsExistContinueLv && CanBeContinued(saved.mPlayerSaveLevelInfo)) {
        // The flag and the level are set together, and before the event, which hands out the
        // record's own copy.
        IsExistContinueLv = true;
        mPlayerSaveLevelInfo = saved.mPlayerSaveLevelInfo;
        ContinueLevel(mPlayerSaveLevelInfo);
    }
}

/// Counts the time since the save was written. A clock that was set back counts as no time away.
void PlayerInfo::CatchUp(const PlayerSave& saved) {
    const std::int64_t now = LocalTicks::Now();
    // A save time later than now is pulled back to now, which makes the difference 0 rather than
    // negative.
    const std::int64_t then = std::clamp<std::int64_t>(saved.mPlayerOffLineTime, 0, now);
    const int away = SoundCount((now - then) / LocalTicks::kPerSecond);
    if (LocalTicks::IsLaterDay(now, then)) {
        PlayerRCT = 0;
    }
    // With 300 seconds left and 120 away, 180 remain; after 500 away the cool-down is over and
    // stays at 0.
    PlayerOffRemainRCT = std::max<std::int64_t>(0, PlayerOffRemainRCT - away);

    // Energy at the maximum has nothing to regain, and bought energy above it must not be cut down
    // by the cap further below.
    if (PlayerEnergy() >= PlayerEnergyMax()) {
        return;
    }
    const int period = PlayerTltTime();
    // A stored wait longer than one period is cut to one period, so a damaged value cannot hold
    // the next point back for longer.
    const int remaining = std::min(SoundCount(saved.mPlayerOffRemainTime), period);
    if (away < remaining) {
        // The wait is not over yet: with 200 seconds remaining and 150 away, the timer starts with
        // 50 and no point is added.
        mOffLineRemainTime = remaining - away;
    } else {
        mOffLineRemainTime = away % period;
        StoreEnergy(std::min(PlayerEnergy() + away / period, PlayerEnergyMax()));
    }
}

// Rebuilds the record from the preferences, value by value: a damaged one gets its own default and
// does not spoil the others. The streaks, the cool-down, the counters and the unfinished level
// have no backup and are not touched here.
void PlayerInfo::Restore() {
    IsCanRecover = true;
    // The backup is taken as it stands; only the start energy goes through the setter.
    if (const std::optional<int> energy = MaskedInt::Unmask(Preferences::GetString(kEnergyKey))) {
        StoreEnergy(*energy);
    } else {
        Log::Error("the stored energy preference is empty");
        SetPlayerEnergy(dTl);
    }
    StoreCoins(BackedUpAmount(kCoinsKey, "coins", dGB));

    int highestLevel = Preferences::GetInt(kHighestLevelKey);
    // 0, a negative id and an id from `kFirstVersusLayoutId` upwards are all replaced by the first
    // level.
    if (highestLevel == 0 || !IsLevelIdOrZero(highestLevel)) {
        highestLevel = kFirstLevelId;
        Log::Error("the stored PlayerPassLvMax preference is empty");
    }
    SetPlayerPassLvMax(highestLevel);

    PlayerRCT = SoundCount(Preferences::GetInt(kVideosKey));
    if (const std::string version = Preferences::GetString(kVersionKey); !version.empty()) {
        GV = version;
    }
    PlayerWinCount = SoundCount(Preferences::GetInt(kWinsKey));
    PlayerLoseCount = SoundCount(Preferences::GetInt(kLossesKey));
    PlayerLastGameRecord = Preferences::GetInt(kLastResultKey);
    RestorePasses();

    GameMgr::Instance()->CanEnterGame = true;
    // Comes last, so that the save is made from the fully restored record.
    GameMgr::Instance()->SaveGameData();
}

void PlayerInfo::RestorePasses() {
    const std::string text = Preferences::GetString(kPassesKey);
    std::vector<std::optional<int>> numbers;
    std::ranges::transform(Split(text, ","), std::back_inserter(numbers), JsonFields::ParseNumber<int>);
    // One unreadable number or an odd count, as in "1,3,2", rejects the whole list, since the
    // pairs could have shifted. The loop below depends on this check when it reads `index + 1` and
    // dereferences without testing.
    if (numbers.size() % 2 != 0 || std::count(numbers.begin(), numbers.end(), std::nullopt) > 0) {
        Log::Error("Recover PassedLvData failed!");
        return;
    }
    for (std::size_t index = 0; index < numbers.size(); index += 2) {
        // An unknown level costs only its own pair; the rest are still added.
        if (IsKnownLevel(*numbers[index])) {
            AddPass({*numbers[index], *numbers[index + 1]});
        }
    }
}

} // namespace Game
