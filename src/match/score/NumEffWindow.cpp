/*
 * Shows two effects over the match: a combo banner that fades out by itself, and stars that fly
 * from a point to an object. The banner is a single item that OnInit finds and every combo reuses.
 * Stars come from two pools, one for each size, which OnInit sets up before the first flight.
 */
#include "match/score/NumEffWindow.h"

#include "match/score/StarEff.h"
#include "ui/core/windows/UIPoolSet.h"

namespace Game {
namespace {

constexpr std::string_view kSmallStarPath = "UI/Prefabs/Props/star_eff_small";
constexpr std::string_view kBigStarPath = "UI/Prefabs/Props/star_eff_big";
constexpr float kComboSeconds = 2.3F;
constexpr float kComboFadeSeconds = 0.25F;

} // namespace

ENGINE_COMPONENT(ComboEffItem);
UI_WINDOW(NumEffWindow, "UI/Prefabs/Panel_NumEff");

void ComboEffItem::ShowCombo(ComboEffType type, int comboCount, int multiplyPercent, float duration) {
    sceneObject()->SetActive(true);
    rootWidget->SetAlpha(1);
    comboLabel->SetText(std::to_string(comboCount));
    percentLabel->SetText(fmt::format("x{0}%", multiplyPercent));
    sp_Combo->SetActive(type == ComboEffType::Combo);
    sp_SequenceCombo->SetActive(type == ComboEffType::SequenceCombo);

    // A fade still waiting from the last combo would otherwise dim and hide this one.
    m_Tween.Kill();
    // At the window's 2.3 seconds the banner stays full that long and is hidden at 2.55.
    m_Tween = tween::Alpha(rootWidget, 0, kComboFadeSeconds).SetDelay(duration);
    m_Tween.OnComplete(this, [this] { sceneObject()->SetActive(false); });
}

void ComboEffItem::Describe(Fields& fields) {
    fields("root", rootWidget);
    fields("comboLabel", comboLabel);
    fields("percentLabel", percentLabel);
    fields("combo", sp_Combo);
    fields("sequenceCombo", sp_SequenceCombo);
}

void NumEffWindow::ShowCombo(ComboEffType type, int comboCount, int multiplyPercent) {
    m_ComboItem->ShowCombo(type, comboCount, multiplyPercent, kComboSeconds);
}

void NumEffWindow::ShowStarEff(Vec3 startPos_uiworld, const Ref<SceneObject>& endPos, int starCount,
                               StarEffType type, Action onAnyComplete, float time) {
    // Every star's copy of this lambda shares one pointer. The first arrival empties it before it
    // runs the action, so of three stars the second and third find null and do nothing.
    const auto onArrival = [pending = std::make_shared<Action>(std::move(onAnyComplete))] {
        if (const Action action = std::exchange(*pending, nullptr)) {
            action();
        }
    };
    for (int count = 0; count < starCount; ++count) {
        if (const auto star =
                PoolSet().TakeOut(type == StarEffType::Big ? kBigStarPath : kSmallStarPath).As<StarEff>()) {
            star->sceneObject()->SetParent(sceneObject());
            star->ParentHasChanged();
            // Play comes after the change of parent because it places the star in world space.
            star->Play(startPos_uiworld, endPos, onArrival, time);
        }
    }
}

void NumEffWindow::OnInit() {
    m_ComboItem = Require<ComboEffItem>("Anchor_Right/combo_num");
    m_ComboItem->sceneObject()->SetActive(false);
    PoolSet().PreInitPool(kSmallStarPath);
    PoolSet().PreInitPool(kBigStarPath);
}

} // namespace Game
