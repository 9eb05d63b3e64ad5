/*
 * Plays the result of a won level and then leads onward. ShowResult builds one sequence holding
 * the score count and a landing for each star earned, and the next button stays hidden until that
 * sequence completes. The button opens the details of the following level, or takes the GoBack
 * route when there is none.
 */
#include "match/end/GameWinWindow.h"

#include "data/DataInfoManager.h"
#include "framework/sound/SoundHelper.h"
#include "framework/sound/SoundManager.h"
#include "match/GameHelper.h"
#include "menus/levels/LevelDetailWindow.h"
#include "ui/core/effects/BaseUIEffect.h"
#include "ui/core/text/UITextTools.h"
#include "ui/core/windows/TweenMarks.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace Game {
namespace {

constexpr float kCountSeconds = 1.5F;
constexpr float kFirstStarAt = 0.25F;
constexpr float kStarSpacing = 0.5F;
constexpr float kStarFallSeconds = 0.55F;
// Slightly less than kStarFallSeconds, so the effect and the sound start 0.02 seconds before the
// star has settled.
constexpr float kStarLandsAfter = 0.53F;
constexpr float kStarStartScale = 4.5F;

} // namespace

UI_WINDOW(GameWinWindow, "UI/Prefabs/Panel_GameWin");

void GameWinWindow::ShowResult(int score, int starCount) {
    SoundManager::Instance()->PlaySound2D(SoundDefine::WinGame_Score);
    const Ref<SceneObject> next = Require("bg/btn_next");
    next->SetActive(false);
    // Stops a count left from an earlier call, which would go on writing to the same label.
    m_ScroeTween.Kill();
    m_ScroeTween = tween::Sequence(this).OnComplete(next, [next] { next->SetActive(true); });

    const Ref<Label> label = Require<Label>("bg/bg_score/label_score");
    // The count starts with the sequence and runs beside the stars. Three stars start at 0.25,
    // 0.75 and 1.25 seconds, and the last settles at 1.8, after the count ends at 1.5; with one
    // star the count ends last.
    m_ScroeTween.Insert(
        0, tween::Value(this, 0.0F, static_cast<float>(score), kCountSeconds, [label](float counted) {
            label->SetText(
                UITextTools::AddColorSymbol(std::to_string(static_cast<int>(counted)), UITextTools::kGreen));
        }));

    const Ref<Grid> grid = Require<Grid>("bg/stars");
    for (int index = 0; index < grid->transform()->ChildCount(); ++index) {
        const Ref<SceneObject> star = grid->transform()->Child(index)->Require("sp_star");
        // The grid's children set the upper bound: a starCount above their number lights them all,
        // and zero lights none.
        star->SetActive(index < starCount);
        if (index < starCount) {
            m_ScroeTween.Insert(kFirstStarAt + kStarSpacing * static_cast<float>(index),
                                LandStar(star, index + 1));
        }
    }
    grid->Reposition();
}

Tween GameWinWindow::LandStar(const Ref<SceneObject>& star, int number) {
    const Ref<Widget> sprite = star->Require<Widget>();
    const Curve& curve = star->Require<TweenCurve>()->curve;
    // Size and transparency are set while the sequence is being built, not when the star's turn
    // comes, so later stars stay invisible until they fall.
    star->SetLocalScale(Vec3(kStarStartScale));
    sprite->SetAlpha(0);
    return tween::Sequence(this)
        .Insert(0, tween::Alpha(sprite, 1, kStarFallSeconds).SetEase(curve))
        .Insert(0, tween::Scale(star, Vec3(1), kStarFallSeconds).SetEase(curve))
        .InsertCallback(kStarLandsAfter, [star, number] {
            star->Require<BaseUIEffect>("eff")->Play();
            SoundHelper::Star(number);
        });
}

void GameWinWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() != "btn_next") {
        return;
    }
    SoundHelper::OpenWindow();
    const int nextLevelId = Info().LevelId + 1;
    // After the last level there is nothing to open. GoBack shows its own advertisement, so
    // returning here keeps the one below from coming on top of it.
    if (!DataInfoManager::Instance()->IsLevelExist(nextLevelId)) {
        GoBack();
        return;
    }
    GameHelper::ShowInterstitialAD();
    Hide(false);
    UIManager::Instance()->ShowWindow<LevelDetailWindow>(UIWindowContextData().With("levelId", nextLevelId));
}

void GameWinWindow::GoBack() {
    // The advertisement is requested before the level is left, and both wait inside the action
    // given to Hide.
    Hide(Action([] {
        GameHelper::ShowInterstitialAD();
        GameHelper::ExitLevel();
    }));
}

} // namespace Game
