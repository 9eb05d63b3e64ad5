/*
 * Walks the match screens and their dialogs through a chain of named checkpoints, once for each
 * entry of kViewers. A Check takes a label and a script, and the script goes on from whatever the
 * previous step left on screen, so the order within a test matters. The first test raises its
 * dialogs by direct calls; the other two mostly reach a screen through scripted shots and taps.
 */
#include "data/GlobalData.h"
#include "framework/messages/EventMsgHelper.h"
#include "game/LayoutWalk.h"
#include "table/GameResponse.h"
#include "ui/core/dialogs/ActiveIndicator.h"
#include "ui/core/dialogs/LoadingPage.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/dialogs/NetworkTips.h"

namespace Game {
namespace {

class MatchLayoutTest : public LayoutWalk {
protected:
    MatchLayoutTest() {
        Start();
        BecomeViewer();
    }
};

TEST_P(MatchLayoutTest, Dialogs) {
    const auto word = &LocalizationManager::GetWordMsgByID;
    MessageBox::Show(word(56), word(1), [] {}, [] {}, [] {});
    Check("box", "until GenericMessageBoxWindow");
    MessageBox::Hide(false);
    MessageTips::Show(word(92));
    ActiveIndicator::Show();
    Check("toast", "wait 0");
    NetworkTips::Show(word(99));
    Check("notice", "wait 0");
    LoadingPage::Open();
    Check("loading", "wait 0");
}

TEST_P(MatchLayoutTest, Arcade) {
    Do("level 10002 [[0,0,0],[1,0,-5],[2,0,5],[8,0,-6.5]]; aim 0; shoot 0.3; rest");
    Check("display", "aim 178");
    Check("spin", "tap btn_BallHitPoint");
    Check("take_back", "down 5 5; up; tap btn_back_to_LastRount");
    Check("menu", "tap btn_no; wait 0.5; tap btn_menu");
    Check("restart", "tap btn_reset");
    Check("leave", "tap btn_playon; wait 0.5; back");
    Check("relive", "tap btn_playon; level 10006; until GameLoseReliveWindow 120");
    Check("lost", "tap btn_close");
    Check("try_again", "tap btn_ok");
    Check("won", "level 10001 [[0,0,0],[8,0,5]]; aim 0; shoot 0.3; until GameWinWindow; wait 1");
}

TEST_P(MatchLayoutTest, Versus) {
    GlobalData::SetShouldPlayGuideWhenPvP(false);
    Check("pairing", "wait 0.7; tap btn_Practice_with_AI");
    Check("stake", "tap btn_back; wait 1.5; tap btn_Online_1on1");
    Check("search", "tap btn_match");
    // The length of the search varies, so this polls in short steps until the opponent's reveal
    // has put the prize on screen.
    while (!Part("prize")) {
        Do("wait 0.1");
    }
    Check("found", "wait 0.2");
    Check("versus", "until GamePlayMultiWindow");
    Check("versus_menu", "tap btn_menu");

    Do("tap btn_playon");
    GameResponse::Instance()->ForceGameEnd(true);
    Check("result", "until GameWinMultiWindow; wait 2.5");
    // The event stands in for the opponent: ready before the player's own tap on rematch, no
    // longer ready after it, so that the last checkpoint sees the result window with both answers
    // given.
    EventMsgHelper::SendEvent_OnOpponentPlayerReady(true);
    Do("tap btn_rematch");
    EventMsgHelper::SendEvent_OnOpponentPlayerReady(false);
    Check("answers", "wait 0");
}

INSTANTIATE_TEST_SUITE_P(, MatchLayoutTest, testing::ValuesIn(kViewers), testing::PrintToStringParamName());

} // namespace
} // namespace Game
