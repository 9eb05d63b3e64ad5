/*
 * Shows the score, a bar in three sections and the stars earned. A new score is counted up in
 * steps, and each step works out the stars and progress for the number shown at that moment. Stars
 * change when their count differs from the last one shown, which keeps the effect from replaying
 * at every step. Pressing a star opens a tooltip with its required score.
 */
#include "match/score/GameScorePanel.h"

#include "framework/sound/SoundManager.h"
#include "framework/util/GameUtil.h"
#include "match/MatchInfo.h"
#include "ui/core/controls/UIMaskClipProgressBar.h"
#include "ui/core/effects/BaseUIEffect.h"
#include "widgets/Sprite.h"
#include "widgets/input/EventListener.h"

namespace Game {
namespace {

constexpr int kStarCount = 3;
// The shares add up to 1, so the bar is full exactly at the third threshold.
constexpr std::array<float, kStarCount> kShareOfBar{0.33F, 0.33F, 0.34F};

/// A bar that has started always shows a sliver.
constexpr float kLeastProgress = 0.0001F;
constexpr float kSliver = 0.037F;

constexpr float kCountSeconds = 0.5F;
constexpr float kTooltipSeconds = 3;
constexpr float kTooltipFadeSeconds = 0.5F;

std::array<int, kStarCount> Thresholds(const LevelSetInfoDetail& settings) {
    return {settings.LevelStar1Point(), settings.LevelStar2Point(), settings.LevelStar3Point()};
}

} // namespace

// Each section of the bar is filled in proportion between two neighbouring thresholds. With
// thresholds 100, 200 and 400, a score of 300 gives 0.33 + 0.33 + 0.34 * 100 / 200 = 0.83. From
// the last threshold on it is 1.
float GameScorePanel::CalculateProgress(const LevelSetInfoDetail& settings, int score) {
    const std::array<int, kStarCount> thresholds = Thresholds(settings);
    float progress = 0;
    int previous = 0;
    for (int star = 0; star < kStarCount; previous = thresholds[star++]) {
        if (score < thresholds[star]) {
            progress += kShareOfBar[star] * static_cast<float>(score - previous) /
                        static_cast<float>(thresholds[star] - previous);
            // With a first threshold of 100, a score of 10 gives 0.033, which is raised to 0.037;
            // a score of 0 stays at 0.
            return progress > kLeastProgress ? std::max(kSliver, progress) : 0;
        }
        progress += kShareOfBar[star];
    }
    return 1;
}

GameScorePanel::ScoreInfo GameScorePanel::CalculateShowScoreInfo(int score) {
    const int levelId = CurrentLevel().id;
    return {GameUtil::CalculateStarCount(levelId, score), CalculateProgress(SettingsOfLevel(levelId), score)};
}

// `m_CurrentScore` takes the new target at once, while the label needs `kCountSeconds` to get
// there. Counting starts from the previous target.
void GameScorePanel::SetScore(int score, int starCount) {
    const auto show = [this](float counted) {
        const auto shown = static_cast<int>(counted);
        const ScoreInfo info = CalculateShowScoreInfo(shown);
        ShowScore(shown, info.starCount, info.progress, true);
    };
    const auto from = static_cast<float>(std::exchange(m_CurrentScore, score));
    const auto to = static_cast<float>(score);
    // An earlier count must stop first, or two tweens would write to the same label and bar.
    m_ScoreProgressTween.Kill();
    m_ScoreProgressTween = tween::Progress(this, kCountSeconds, [=](float t) { show(Lerp(from, to, t)); });
    // The last step shows the exact score with the caller's star count instead of one worked out
    // from the score.
    m_ScoreProgressTween.OnComplete(this, [this, score, starCount] {
        ShowScore(score, starCount, CalculateShowScoreInfo(score).progress, true);
    });
}

void GameScorePanel::OnCreated() {
    Require("star_require_score")->SetActive(false);
    for (int index = 1; index <= kStarCount; ++index) {
        const auto onPress = [this, index](EventListener::Sender, bool isPress) {
            OnStarPress(index, isPress);
        };
        EventListener::Get(Star(index)->Require("click_collider"))->onPress.Add(this, onPress);
        const Ref<BaseUIEffect> effect = Star(index)->Require<BaseUIEffect>("eff");
        effect->Init();
        effect->Stop();
    }
    // Sets the empty state without star effects.
    ShowScore(0, 0, 0, false);
}

Ref<SceneObject> GameScorePanel::Star(int starIndex) const {
    return Require(fmt::format("bar_score/panel_stars/star_{}", starIndex));
}

void GameScorePanel::ShowScore(int score, int starCount, float progress, bool playGetStarEff) {
    Require<Label>("label_score")->SetText(std::to_string(score));
    Require<UIMaskClipProgressBar>("bar_score")->SetValue(progress);
    // The previous count is stored after `ShowStars`, which still needs the old one to find the
    // newly lit stars.
    if (starCount != m_PreviousShowStarCount) {
        ShowStars(starCount, playGetStarEff);
        m_PreviousShowStarCount = starCount;
    }
}

void GameScorePanel::ShowStars(int starCount, bool playGetStarEff) {
    for (int index = 1; index <= kStarCount; ++index) {
        const bool isLit = index <= starCount;
        for (const Ref<Sprite>& sprite :
             Star(index)->Require("sp_stars")->FindComponentsInChildren<Sprite>(Inactive::Include)) {
            sprite->SetSpriteName(isLit ? "星星亮" : "星星灰");
        }
        // Going from 1 star to 3 plays the effect and sound for stars 2 and 3, not again for star
        // 1.
        if (playGetStarEff && isLit && index > m_PreviousShowStarCount) {
            Star(index)->Require<BaseUIEffect>("eff")->Play();
            SoundManager::Instance()->PlaySound2D(SoundDefine::Star);
        }
    }
}

// Pressing shows the tooltip, releasing starts its delayed fade. The pending fade is killed first
// in both cases, or it would hide a tooltip that was just opened again.
void GameScorePanel::OnStarPress(int starIndex, bool isPress) {
    const Ref<SceneObject> tooltip = Require("star_require_score");
    const Ref<Widget> background = tooltip->Require<Widget>("bg");
    m_FadeTween.Kill();
    if (!isPress) {
        m_FadeTween = tween::Alpha(background, 0, kTooltipFadeSeconds).SetDelay(kTooltipSeconds);
        m_FadeTween.OnComplete(tooltip, [tooltip] { tooltip->SetActive(false); });
        return;
    }
    tooltip->SetPosition(Star(starIndex)->Require("pos_score_show")->Position());
    tooltip->SetActive(true);
    background->SetAlpha(1);
    // Stars are numbered from 1, the array from 0. The text pairs the target score with the
    // threshold, such as "150/200", even while the label is still counting.
    const int threshold = Thresholds(SettingsOfLevel(CurrentLevel().id)).at(starIndex - 1);
    background->Require<Label>("label")->SetText(fmt::format("{0}/{1}", m_CurrentScore, threshold));
}

} // namespace Game
