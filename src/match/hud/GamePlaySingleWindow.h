#pragma once

#include "match/hud/GamePlayWindowBase.h"
#include "match/score/GameScorePanel.h"

namespace Game {

class GameTargetBalls;

/// The heads-up display of an arcade level.
class GamePlaySingleWindow final : public GamePlayWindowBase {
public:
    void SetRemainTime(int remainSeconds);
    void SetRemainCueCount(int cueCount);

    /// A new score comes with a sound.
    void UpdateScore(int score, bool isNewScore);
    void UpdateScore(int score, int starCount, bool isNewScore);

    const Ref<GameScorePanel>& ScorePanel() const { return m_ScorePanel; }

    /// Where the misses or seconds are shown, in the interface's world.
    Vec3 ConditionLabelPosition() const { return m_LB_LevelCondition->transform()->Position(); }

private:
    void OnInit() override;
    void OnShow(const ShowData& /*showData*/) override { ShowLevelInfo(); }
    void OnUpdateTargetBall(const std::vector<int>& remainTargetBallIds, int playerIndex) override;
    void OnBallInHole(int ballId, const std::vector<int>& remainBallIds, bool hasPureBallRemain,
                      bool hasBlackBallExist, int playerIndex) override;
    void ShowMenu() override;

    void ShowLevelInfo();

    Ref<GameTargetBalls> m_TargetBalls;
    Ref<GameScorePanel> m_ScorePanel;
    Ref<Label> m_LB_LevelCondition;
};

} // namespace Game
