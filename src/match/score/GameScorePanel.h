#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"

namespace Game {

class LevelSetInfoDetail;

/// The arcade's score: a number, and a bar with the level's three stars along it.
class GameScorePanel final : public EngineComponent {
public:
    /// How full the bar is at a score. Each star has a third of it, however many points it takes.
    static float CalculateProgress(const LevelSetInfoDetail& settings, int score);

    /// Counts from the last score to this one.
    void SetScore(int score, int starCount);

    /// The moving end of the bar.
    Ref<SceneObject> ScroeBarThumb() const {
        return Require("bar_score/clip_range/bar_score_fg/bar_score_thumb");
    }

    void OnCreated() override;

private:
    /// Stars count from 1.
    Ref<SceneObject> Star(int starIndex) const;

    struct ScoreInfo {
        int starCount = 0;
        float progress = 0; ///< How full the bar is.
    };
    /// At a score of the level being played.
    static ScoreInfo CalculateShowScoreInfo(int score);

    void ShowScore(int score, int starCount, float progress, bool playGetStarEff);
    void ShowStars(int starCount, bool playGetStarEff);

    /// While a star is pressed, a tooltip says how many points it takes.
    void OnStarPress(int starIndex, bool isPress);

    int m_CurrentScore = 0; ///< Where the running count will end.
    int m_PreviousShowStarCount = -1;
    Tween m_ScoreProgressTween;
    Tween m_FadeTween;
};

} // namespace Game
