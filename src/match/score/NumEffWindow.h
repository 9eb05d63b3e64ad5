#pragma once

#include "match/ComboEffType.h"
#include "ui/core/windows/BaseWindow.h"
#include "widgets/Label.h"

namespace Game {

enum class StarEffType { Small, Big };

/// The banner that names a combo and what it is worth.
class ComboEffItem final : public EngineComponent {
public:
    void ShowCombo(ComboEffType type, int comboCount, int multiplyPercent, float duration);

    void Describe(Fields& fields) override;

    Ref<Widget> rootWidget;
    Ref<Label> comboLabel;
    Ref<Label> percentLabel;
    Ref<SceneObject> sp_Combo;
    Ref<SceneObject> sp_SequenceCombo;

private:
    Tween m_Tween;
};

/// The layer of the flying stars and the combo banner.
class NumEffWindow final : public BaseWindow {
public:
    void ShowCombo(ComboEffType type, int comboCount, int multiplyPercent);

    /// `onAnyComplete` runs once, when the first star arrives; without stars, never.
    void ShowStarEff(Vec3 startPos_uiworld, const Ref<SceneObject>& endPos, int starCount, StarEffType type,
                     Action onAnyComplete, float time);

private:
    void OnInitProperty(UIWindowProperty& property) override { property = {UIWindowType::Popup}; }
    void OnInit() override;

    Ref<ComboEffItem> m_ComboItem;
};

} // namespace Game
