/*
 * Holds one on/off state and mirrors it in two widgets and a title colour. Clicks flip the state
 * and report it, while code that sets it changes only the look. Both ways meet in one method, and
 * each widget and the title may be left out.
 */
#include "ui/core/controls/UIButtonTargetEnableCtrl.h"

namespace Game {

ENGINE_COMPONENT(UIButtonTargetEnableCtrl);

void UIButtonTargetEnableCtrl::TitleInfo::Apply(bool isEnable) const {
    if (titleLabel) {
        titleLabel->SetColor(isEnable ? enableTextColor : disableTextColor);
    }
}

void UIButtonTargetEnableCtrl::SetIsTargetEnable(bool isEnable) {
    // An unchanged state redraws nothing, so setting a new switch to off leaves the template as it
    // is.
    if (std::exchange(m_IsEnable, isEnable) != isEnable) {
        CheckState(false);
    }
}

void UIButtonTargetEnableCtrl::CheckState(bool changeState) {
    if (changeState) {
        m_IsEnable = !m_IsEnable;
    }
    if (enableTarget) {
        enableTarget->sceneObject()->SetActive(m_IsEnable);
    }
    if (disableTarget) {
        disableTarget->sceneObject()->SetActive(!m_IsEnable);
    }
    titleInfo.Apply(m_IsEnable);
    if (changeState) {
        // Raised last, so listeners find the widgets already showing the new state.
        onStateChanged(m_IsEnable);
    }
}

void UIButtonTargetEnableCtrl::Describe(Fields& fields) {
    fields("enableTarget", enableTarget);
    fields("disableTarget", disableTarget);
    fields("title", titleInfo.titleLabel);
    fields("enableTextColor", titleInfo.enableTextColor);
    fields("disableTextColor", titleInfo.disableTextColor);
    fields("checkClick", checkClick);
}

void UIButtonTargetEnableCtrl::OnClick() {
    if (checkClick) {
        CheckState(true);
    }
}

} // namespace Game
