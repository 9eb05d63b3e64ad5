#pragma once

#include <string_view>

/// The analytics events. A count of stars or a type that is not listed sends nothing.
namespace Game::StatisticsHelper {

/// The values of `PlayerInfo::PlayerLastGameRecord`.
inline constexpr int S_LastGameRecord_None = 0;
inline constexpr int S_LastGameRecord_Win = 1;
inline constexpr int S_LastGameRecord_Lose = 2;

enum class GameProgressType { start_up, data_init };
enum class ModeEnterType { mode_select, mode_arcade, mode_vs_ai, play_vs_ai, mode_vs_player, play_vs_player };

enum ReliveType : int { kReliveByVideo, kReliveByCoins, kReliveDeclined };
enum GetCoinType : int { kCoinsFromVideo, kCoinsFromPurchase };
enum UseCoinType : int { kCoinsForRelive, kCoinsForEnergy, kCoinsForTakeBack };

/// The enumerator's own name, which is also that of its counter in the player's record.
std::string_view ModeEnterName(ModeEnterType type);

void SendGetStar(int levelId, int starCount);
void SendLevelFinish(int levelId, bool isWin);
void SendRelive(int levelId);
void SendReliveType(int levelId, int reliveType);
void SendGetCoin(int coinCount, int getType);
void SendUseCoin(int coinCount, int useType);
void SendFirstPasslevel(int levelId);
void SendLevelLose(int levelId, int remainBallCount);
void SendStartGamePro(GameProgressType stage);
void SendModeEnter(ModeEnterType type, int enterCount);

} // namespace Game::StatisticsHelper
