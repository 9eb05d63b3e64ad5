/*
 * Turns what happens in the game into an event name with one key and one value, and sends it
 * through SDKManager. Numeric codes pick their key by position in a list, and Send drops an event
 * whose code has no key. Nothing is stored here.
 */
#include "services/analytics/StatisticsHelper.h"

#include "data/DataMgr.h"
#include "services/bridge/SDKManager.h"

namespace Game::StatisticsHelper {
namespace {

/// Nothing is sent without a key.
void Send(std::string_view event, std::string_view key, std::string value) {
    if (!key.empty()) {
        SDKManager::Instance()->SendAnalyticsEvent(event, {{std::string(key), std::move(value)}});
    }
}

std::string_view Pick(int index, std::initializer_list<std::string_view> keys) {
    // The views point at string literals, which outlive the temporary list they are picked from; a
    // key built at run time would not.
    return index >= 0 && index < std::ssize(keys) ? keys.begin()[index] : "";
}

std::string Level(int levelId) {
    return fmt::format("关卡ID: {}", levelId);
}

} // namespace

std::string_view ModeEnterName(ModeEnterType type) {
    // The list follows the order of ModeEnterType. The name also selects the saved counter, so a
    // changed spelling would read another one.
    return Pick(static_cast<int>(type), {"mode_select", "mode_arcade", "mode_vs_ai", "play_vs_ai",
                                         "mode_vs_player", "play_vs_player"});
}

void SendGetStar(int levelId, int starCount) {
    Send("level_star", Pick(starCount, {"", "one_star", "two_star", "three_star"}), Level(levelId));
}

void SendLevelFinish(int levelId, bool isWin) {
    Send("finish_a_level", isWin ? "win" : "lose", Level(levelId));
}

void SendRelive(int levelId) {
    // A level without settings sends nothing, because the key depends on its type.
    if (const auto* settings = DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId)) {
        const bool isShotLimited = settings->LevelType() == LevelSetInfoDetail::kShotLimited;
        Send("buy_extra_move", isShotLimited ? "turn" : "time", Level(levelId));
    }
}

void SendReliveType(int levelId, int reliveType) {
    // Positions follow ReliveType: kReliveByCoins is 1 and gives "pay_coins".
    Send("how_to_buy_extra_move", Pick(reliveType, {"watch_ad", "pay_coins", "give_up"}), Level(levelId));
}

void SendGetCoin(int coinCount, int getType) {
    Send("gain_coin", Pick(getType, {"from_ad", "from_iap"}), std::to_string(coinCount));
}

void SendUseCoin(int coinCount, int useType) {
    Send("use_coin", Pick(useType, {"buy_extra_move", "buy_life", "cancel"}), std::to_string(coinCount));
}

void SendFirstPasslevel(int levelId) {
    Send("arcade_level", "first_win", Level(levelId));
}

void SendLevelLose(int levelId, int remainBallCount) {
    // The ball count is part of the key, so a loss with 3 left is sent as "lose_3".
    Send("arcade_level", fmt::format("lose_{}", remainBallCount), Level(levelId));
}

void SendStartGamePro(GameProgressType stage) {
    if (stage == GameProgressType::start_up) {
        Send("app_process", "start_up", "sdk_ok");
    } else if (stage == GameProgressType::data_init) {
        Send("app_process", "data_init", "game_ok");
    }
}

void SendModeEnter(ModeEnterType type, int enterCount) {
    Send("mode_enter", ModeEnterName(type), fmt::format("第{0}次", enterCount));
}

} // namespace Game::StatisticsHelper
