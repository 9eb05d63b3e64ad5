/*
 * Shows how one side fared in a finished match and plays the badge if that side won. The caller
 * sets isWin first, then calls BeforeShowState to reset the look and StartShowState to run the
 * tween. The tween poses the icon directly, but the label's reveal goes through a stored amount
 * that the render callback hands to the material.
 */
#include "match/versus/ResultRole.h"

#include "framework/localization/LocalizationAgent.h"
#include "ui/core/effects/BaseUIEffect.h"
#include "widgets/Label.h"

namespace Game {
namespace {

constexpr int kWordReady = 100;
constexpr int kWordLeave = 101;

constexpr float kIconStartScale = 10;
constexpr float kIconSeconds = 0.3F;
// The icon lands at 0.3 s, the label is uncovered from 0.31 to 0.68 s, and the flare follows at
// 0.71 s.
constexpr float kRevealAt = 0.31F;
constexpr float kRevealSeconds = 0.37F;
constexpr float kFlareAt = 0.71F;

} // namespace

void ResultRole::SetState(RoleState state) {
    m_RoleState = state;
    Require("text_bubble")->SetActive(state != RoleState::None);
    if (state != RoleState::None) {
        LocalizationAgent::Of(Require<Label>("text_bubble/text"))
            ->SetText(state == RoleState::Ready ? kWordReady : kWordLeave);
    }
}

void ResultRole::BeforeShowState() {
    // A tween left from an earlier show would go on writing the pose and the clip amount that are
    // reset below.
    m_WinTween.Kill();
    SetState(RoleState::None);
    Require<BaseUIEffect>("eff_win")->Stop();
    Require("bgFlare")->SetActive(false);
    Require("black_mask")->SetActive(!isWin);
    for (const char* name : {"board", "sp_winner", "label_winner"}) {
        Require(name)->SetActive(isWin);
    }
    PoseWinnerIcon(0);
    m_WinnerLabelClipAmount = 0;
}

void ResultRole::StartShowState() {
    if (isWin) {
        PlayWinTween();
    }
}

void ResultRole::OnCreated() {
    Require<Label>("label_winner")->onRender.Add(this, &ResultRole::OnWinnerLabelRender);
}

void ResultRole::PlayWinTween() {
    m_WinTween = tween::Sequence(this).SetUnscaled();
    m_WinTween.Insert(
        0, tween::Progress(this, kIconSeconds, [this](float t) { PoseWinnerIcon(t); }).SetEase(Ease::InSine));
    m_WinTween.InsertCallback(kIconSeconds, [this] { Require<BaseUIEffect>("eff_win")->Play(); });
    m_WinTween.Insert(
        kRevealAt, tween::Progress(this, kRevealSeconds, [this](float t) { m_WinnerLabelClipAmount = t; }));
    m_WinTween.InsertCallback(kFlareAt, [this] { Require("bgFlare")->SetActive(true); });
}

// Halfway, at 0.5, the icon has scale 5.5 and half its opacity.
void ResultRole::PoseWinnerIcon(float arrived) {
    const Ref<Widget> icon = Require<Widget>("sp_winner");
    icon->transform()->SetLocalScale(Vec3(Lerp(kIconStartScale, 1.0F, arrived)));
    icon->SetAlpha(arrived);
}

void ResultRole::OnWinnerLabelRender(Material& material) {
    const Ref<Label> label = Require<Label>("label_winner");
    material.SetVector("_ClipArgs", {label->Size(), label->Size() / 2.0F});
    // The inverse takes world positions into the label's own space. It is worked out at each
    // render callback, so the clip follows a label that moves or grows.
    material.SetMatrix("_ClipMatrix", glm::inverse(label->transform()->LocalToWorld()));
    material.SetFloat("_ClipAmount", m_WinnerLabelClipAmount);
}

} // namespace Game
