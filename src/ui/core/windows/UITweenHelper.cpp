/*
 * Builds the pop-up tweens as sequences in which scaling and fading overlap at fixed times.
 * Opening sets the starting look at once and animates to the final one; closing animates away and
 * then restores the normal look before it reports completion. The body must not be null, while a
 * missing widget or mask merely leaves out its fade.
 */
#include "ui/core/windows/UITweenHelper.h"

#include "ui/core/windows/UIWindowProperty.h"
#include "widgets/Widget.h"

namespace Game::UITweenHelper {
namespace {

constexpr float kPopSeconds = 0.25F;
constexpr float kOpeningScale = 0.7F;
constexpr float kFadeInSeconds = 0.21F;
constexpr float kClosingScale = 0.85F;
constexpr float kFadeOutSeconds = 0.17F;

void FadeIn(const Tween& sequence, const Ref<Widget>& widget, float alpha) {
    if (widget) {
        // Set at once, so the widget does not appear at full strength before the fade begins.
        widget->SetAlpha(0);
        sequence.Insert(0, tween::Alpha(widget, alpha, kFadeInSeconds).SetEase(Ease::OutCubic));
    }
}

} // namespace

void PopupOpen(const Ref<SceneObject>& background, const Ref<Widget>& mask, float maskAlpha,
               Action onComplete) {
    const Tween sequence =
        tween::Sequence(background).SetUnscaled().OnComplete(background, std::move(onComplete));
    background->SetLocalScale(Vec3(kOpeningScale));
    // `OutBack` overshoots, so the body grows from 0.7 to slightly above 1 and then settles.
    sequence.Insert(0, tween::Scale(background, Vec3(1), kPopSeconds).SetEase(Ease::OutBack));
    FadeIn(sequence, background->FindComponent<Widget>(), 1);
    FadeIn(sequence, mask, maskAlpha);
}

void PopupOpen(const Ref<SceneObject>& background, Action onComplete) {
    // With no mask the alpha goes unused; it only fills the parameter.
    PopupOpen(background, nullptr, UIWindowProperty::kDefaultMaskAlpha, std::move(onComplete));
}

void PopupClose(const Ref<SceneObject>& background, const Ref<Widget>& /*mask*/, Action onComplete) {
    PopupClose(background, std::move(onComplete));
}

void PopupClose(const Ref<SceneObject>& background, Action onComplete) {
    const Tween sequence = tween::Sequence(background).SetUnscaled();
    sequence.Insert(0, tween::Scale(background, Vec3(kClosingScale), kPopSeconds).SetEase(Ease::InBack));
    const Ref<Widget> widget = background->FindComponent<Widget>();
    if (widget) {
        // Starts the fade at 0.25 - 0.17 = 0.08 seconds, so that it ends together with the
        // scaling.
        sequence.Insert(kPopSeconds - kFadeOutSeconds,
                        tween::Alpha(widget, 0, kFadeOutSeconds).SetEase(Ease::InCubic));
    }
    sequence.OnComplete(background, [background, widget, onComplete = std::move(onComplete)] {
        // The next showing may come without an animation.
        background->SetLocalScale(Vec3(1));
        if (widget) {
            widget->SetAlpha(1);
        }
        // Called last, since the callback may destroy the window or show it again.
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace Game::UITweenHelper
