/*
 * Checks what the game records about play: the rows of the analytics file, and the counts of wins
 * and losses kept with the player. The first test plays a practice match and two levels with
 * forced or real endings, then compares the whole file, so an extra, missing or reordered row
 * fails it. The second calls `RecordResult` directly.
 */
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "host/DesktopHost.h"
#include "services/analytics/StatisticsListener.h"
#include "support/GameTest.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, TheFileHoldsTheExactTextsOfAShortGame) {
    Start();
    GlobalData::SetShouldPlayGuideWhenPvP(false);
    Do("wait 2; tap btn_Practice_with_AI; until GameMatchWindow; tap btn_match; until GamePlayMultiWindow; "
       "wait 2");
    GameResponse::Instance()->ForceGameEnd(true);
    Do("until GameWinMultiWindow");

    Do("level 10001 [[0,0,0],[8,0,5]]; aim 0; shoot 0.3 0 -0.5; until GameWinWindow");

    Do("level 10003 [[0,0,0],[3,5,5],[8,-5,5],[9,5,-5]]");
    GameResponse::Instance()->ForceGameEnd(false);
    Do("until GameLoseReliveWindow; tap btn_cost_coin; wait 2");
    // The level is lost twice, with a paid revival between; `finish_a_level` is written for the
    // second loss alone.
    GameResponse::Instance()->ForceGameEnd(false);
    Do("until GameLoseWindow");

    // Neither call may add a row: the expected text ends with the lost level before them.
    StatisticsHelper::SendGetStar(10001, 0);
    StatisticsHelper::SendUseCoin(5, -1);
    EXPECT_EQ(Files::Read(dataFolder.Path() / host::DesktopHost::kAnalyticsFile).value(),
              fmt::format(R"(事件名称,app_process,start_up,sdk_ok,
事件名称,app_process,data_init,game_ok,
事件名称,mode_enter,mode_select,第1次,
事件名称,mode_enter,mode_vs_ai,第1次,
事件名称,mode_enter,play_vs_ai,第1次,
事件名称,arcade_level,first_win,关卡ID: 10001,
事件名称,level_star,three_star,关卡ID: 10001,
事件名称,finish_a_level,win,关卡ID: 10001,
事件名称,arcade_level,lose_2,关卡ID: 10003,
事件名称,buy_extra_move,turn,关卡ID: 10003,
事件名称,how_to_buy_extra_move,pay_coins,关卡ID: 10003,
事件名称,use_coin,buy_extra_move,{},
事件名称,finish_a_level,lose,关卡ID: 10003,
)",
                          Player().PlayerRelive()));
}

TEST_F(AnalyticsTest, AResultExtendsItsStreakAndBreaksTheOther) {
    Start();
    // Each row holds a result and both streaks after it: the loss sets two wins back to 0, and the
    // next win starts again at 1.
    const std::tuple<bool, int, int> resultsAndStreaks[] = {
        {true, 1, 0}, {true, 2, 0}, {false, 0, 1}, {true, 1, 0}};
    for (const auto& [isWin, wins, losses] : resultsAndStreaks) {
        StatisticsListener::RecordResult(isWin);
        EXPECT_EQ(Player().PlayerWinConsecutiveCount, wins);
        EXPECT_EQ(Player().PlayerLoseConsecutiveCount, losses);
    }
    EXPECT_EQ(Player().PlayerWinCount, 3);
    EXPECT_EQ(Player().PlayerLoseCount, 1);
}

} // namespace
} // namespace Game
