#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"
#include "widgets/input/HitBox.h"

namespace Game {

/// An on/off switch that shows one of two widgets. It starts off, and so must its template.
class UIButtonTargetEnableCtrl final : public EngineComponent, public TouchHandler {
public:
    struct TitleInfo {
        void Apply(bool isEnable) const;

        Ref<Label> titleLabel;
        Color enableTextColor;
        Color disableTextColor;
    };

    bool IsTargetEnable() const { return m_IsEnable; }

    /// Never raises `onStateChanged`.
    void SetIsTargetEnable(bool isEnable);

    /// Shows the state; with `changeState` it first flips it and then reports it.
    void CheckState(bool changeState);

    void Describe(Fields& fields) override;
    void OnClick() override;

    Ref<Widget> enableTarget;
    Ref<Widget> disableTarget;
    TitleInfo titleInfo;
    bool checkClick = true;
    /// Hears the new state.
    using StateChangedDelegate = Event<bool>;
    StateChangedDelegate onStateChanged;

private:
    bool m_IsEnable = false;
};

} // namespace Game
