/*
 * Slides the two players and the props in and out, and gives the set-up windows their shared
 * animations and buttons. Each animation builds one sequence, in which the parts travel between
 * their marks while the versus sign turns and the background mask fades. The caller's completion
 * action is tied to that sequence. Starting the match is left to the derived window.
 */
#include "match/versus/VersusWindow.h"

#include "menus/OpenWindow.h"
#include "menus/currency/CoinBar.h"
#include "menus/settings/RuleWindow.h"
#include "menus/shop/BuyCoinWindow.h"
#include "ui/core/windows/TweenMarks.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace Game {
namespace {

constexpr std::array kSlidingParts{"props", "role_1", "role_2"};

constexpr float kMaskFadeSeconds = 0.25F;
// On exit the parts are gone at 0.3 s while the mask fades from 0.2 to 0.45 s, so the two overlap
// by 0.1 s.
constexpr float kMaskFadesOutAt = 0.2F;
constexpr float kPartsEnterAt = 0.4F;
constexpr float kSlideSeconds = 0.3F;
constexpr float kSignStartScale = 4;
constexpr float kSignStartTurn = -180;

// A mark's start is the place off the screen and its end the place on it, for both directions of
// travel.
Vec3 MarkPosition(const SceneObject& part, bool onScreen) {
    const Ref<TweenPosMark> mark = part.Require<TweenPosMark>();
    return (onScreen ? mark->end : mark->start)->Position();
}

} // namespace

void VersusRole::SetInfo(const RoleLook& look) {
    Require<Label>("label_name")->SetText(look.name);
    HeadObj()->Require<Sprite>()->SetSpriteName(look.portrait);
}

void VersusWindow::PutParts(const SceneObject& holder, Place place) {
    for (const char* name : kSlidingParts) {
        const Ref<SceneObject> part = holder.Require(name);
        part->SetPosition(MarkPosition(*part, place == Place::OnScreen));
    }
}

// This names only the destination, so the entrance calls PutParts first to fix where the slide
// begins.
void VersusWindow::SlideParts(const SceneObject& holder, Place place, const Tween& sequence, float at,
                              float seconds) {
    for (const char* name : kSlidingParts) {
        const Ref<SceneObject> part = holder.Require(name);
        sequence.Insert(at, tween::Move(part, MarkPosition(*part, place == Place::OnScreen), seconds));
    }
}

void MatchSetUpWindow::EnterAnimation(const ShowData& showData, Action onComplete) {
    const Tween sequence = NewWindowSequence().OnComplete(this, std::move(onComplete));
    // If the mask is not to fade in, it starts at its final alpha and the tween below changes
    // nothing visible.
    BgMaskWidget()->SetAlpha(FadesMaskIn(showData) ? 0 : WindowProperty().bgMaskAlpha);
    sequence.Insert(0, tween::Alpha(BgMaskWidget(), WindowProperty().bgMaskAlpha, kMaskFadeSeconds));

    // The sign and the parts are posed now because their tweens start only at 0.4 s; until then
    // they would stand wherever they were last left.
    PoseVersusSign(0);
    PutParts(*sceneObject(), Place::OffScreen);
    sequence.Insert(kPartsEnterAt,
                    tween::Progress(this, kSlideSeconds, [this](float t) { PoseVersusSign(t); }));
    SlideParts(*sceneObject(), Place::OnScreen, sequence, kPartsEnterAt, kSlideSeconds);
}

void MatchSetUpWindow::ExitAnimation(Action onComplete) {
    const Tween sequence = NewWindowSequence().OnComplete(this, std::move(onComplete));
    sequence.Insert(kMaskFadesOutAt, tween::Alpha(BgMaskWidget(), 0, kMaskFadeSeconds));
    // Counting down from 1 retraces the entrance with the same pose function.
    sequence.Insert(0, tween::Progress(this, kSlideSeconds, [this](float t) { PoseVersusSign(1 - t); }));
    SlideParts(*sceneObject(), Place::OffScreen, sequence, 0, kSlideSeconds);
}

void MatchSetUpWindow::OnBeforeShow(const ShowData& /*showData*/) {
    Require<CoinBar>("Anchor_TopRight/CoinBar")->Refresh();
    // OnBeforeHide switches the button off again, so a derived window that overrides either method
    // must call the base one.
    ShowBackButton(true);
}

void MatchSetUpWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& button = clicked->Name();
    if (button == "btn_add_coin") {
        OpenWindow<BuyCoinWindow>();
    } else if (button == "btn_rule") {
        OpenWindow<RuleWindow>();
    } else if (button == "btn_back") {
        SoundHelper::CloseWindow();
        Hide();
    } else if (button == "btn_match") {
        StartMatch();
    }
}

// At 0.5 the sign has scale 2.5, half its opacity and a turn of -90 degrees, which is edge-on.
void MatchSetUpWindow::PoseVersusSign(float arrived) {
    const Ref<Widget> sign = Require<Widget>("sp_VS");
    sign->SetAlpha(arrived);
    sign->transform()->SetLocalScale(Vec3(Lerp(kSignStartScale, 1.0F, arrived)));
    sign->transform()->SetLocalEuler({0, Lerp(kSignStartTurn, 0.0F, arrived), 0});
}

} // namespace Game
