/*
 * Shows an arcade level's number, score, remaining limit and target balls. OnInit finds the parts,
 * and ShowLevelInfo then fills them from the current level each time the window is shown. Later
 * changes arrive through the public setters and through the two ball hooks, which the base class
 * calls with lists it has already examined.
 */
#include "match/hud/GamePlaySingleWindow.h"

#include "framework/sound/SoundManager.h"
#include "framework/util/GameUtil.h"
#include "match/MatchInfo.h"
#include "match/hud/GameTargetBalls.h"
#include "match/pause/GameMenuWindow.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

UI_WINDOW(GamePlaySingleWindow, "UI/Prefabs/Panel_GamePlaySingle");

void GamePlaySingleWindow::SetRemainTime(int remainSeconds) {
    m_LB_LevelCondition->SetText(GameUtil::TimeSecondsToString(remainSeconds));
}

void GamePlaySingleWindow::SetRemainCueCount(int cueCount) {
    // A count below zero is shown as 0.
    m_LB_LevelCondition->SetText(std::to_string(std::max(0, cueCount)));
}

void GamePlaySingleWindow::UpdateScore(int score, bool isNewScore) {
    // The star count is worked out from the current level's id and the score, and the other
    // overload does the drawing and the sound for both.
    UpdateScore(score, GameUtil::CalculateStarCount(CurrentLevel().id, score), isNewScore);
}

void GamePlaySingleWindow::UpdateScore(int score, int starCount, bool isNewScore) {
    m_ScorePanel->SetScore(score, starCount);
    if (isNewScore) {
        SoundManager::Instance()->PlaySound2D(SoundDefine::GetScore);
    }
}

void GamePlaySingleWindow::OnInit() {
    // The base sets up the shared controls, which its own update and click handling rely on.
    GamePlayWindowBase::OnInit();
    m_TargetBalls = Require("Anchor_TopCenter/bg_left/target_balls")->AddComponent<GameTargetBalls>();
    m_ScorePanel = Require("Anchor_TopCenter/bg_score")->AddComponent<GameScorePanel>();
    m_LB_LevelCondition = Require<Label>("Anchor_TopCenter/bg_center/bg_time_cue/label_time_cue");
}

void GamePlaySingleWindow::ShowLevelInfo() {
    const LevelInfo& level = CurrentLevel();
    Require<Label>("Anchor_TopCenter/bg_left/label_level")->SetText(LevelNumberText(level.id));
    // The strip opens on the solids of the layout; the black joins it only once the round start says so.
    std::vector<int> solids;
    for (const BallInfo& ball : level.balls) {
        if (ball.ballType == BallType::pure) {
            solids.push_back(ball.ballId);
        }
    }
    // ShowTargets compares ids in order, and the base's UpdateTargetBall sorts as well. Solids
    // laid out as 3, 1 become 1, 3 here, so a later update with the same balls leaves the strip
    // untouched.
    std::ranges::sort(solids);
    m_TargetBalls->ShowTargets(solids);

    const LevelSetInfoDetail& settings = SettingsOfLevel(level.id);
    // One label serves both limits, and the icon tells whether its number means time or shots.
    // Exactly one of the two icons is active.
    Require("Anchor_TopCenter/bg_center/icon_time")->SetActive(IsTimeLimited(settings));
    Require("Anchor_TopCenter/bg_center/icon_cue_count")->SetActive(!IsTimeLimited(settings));
    if (IsTimeLimited(settings)) {
        SetRemainTime(settings.LevelTimeMax());
    } else {
        SetRemainCueCount(settings.LevelCueMax());
    }
}

void GamePlaySingleWindow::OnUpdateTargetBall(const std::vector<int>& remainTargetBallIds,
                                              int /*playerIndex*/) {
    m_TargetBalls->ShowTargets(remainTargetBallIds);
}

void GamePlaySingleWindow::OnBallInHole(int ballId, const std::vector<int>& /*remainBallIds*/,
                                        bool hasPureBallRemain, bool hasBlackBallExist, int /*playerIndex*/) {
    // The order of the cases decides what is shown: while solids remain, just the potted ball
    // leaves the strip, and an id that is not on it, such as a stripe's, changes nothing. Once the
    // last solid is gone the black takes over, and with no black left the strip is emptied.
    if (hasPureBallRemain) {
        m_TargetBalls->RemoveTarget(ballId);
    } else if (hasBlackBallExist) {
        m_TargetBalls->ShowTargets({kBlackBallId});
    } else {
        m_TargetBalls->ShowTargets({});
    }
}

void GamePlaySingleWindow::ShowMenu() {
    UIManager::Instance()->ShowWindow<GameMenuWindow>();
}

} // namespace Game
