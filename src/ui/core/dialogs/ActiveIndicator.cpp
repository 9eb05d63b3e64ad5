/*
 * Shows and hides a popup window that does nothing but turn its indicator while it is updated. The
 * window type is known only here, so other code goes through the two functions.
 */
#include "ui/core/dialogs/ActiveIndicator.h"

#include "ui/core/windows/UIManager.h"

namespace Game {

class GenericActiveIndicatorWindow final : public BaseWindow {
    static constexpr float kDegreesPerSecond = 300;

    void OnInitProperty(UIWindowProperty& property) override { property = {UIWindowType::Popup2}; }
    void OnInit() override { m_SP_Indicator = Require("indicator"); }

    void OnUpdate() override {
        // At 60 frames a second this adds 5 degrees a frame, a full turn in 1.2 seconds.
        m_SP_Indicator->SetLocalRotation(m_SP_Indicator->LocalRotation() *
                                         AngleAxis(kDegreesPerSecond * Time::Delta(), kForward));
    }

    Ref<SceneObject> m_SP_Indicator;
};

UI_WINDOW(GenericActiveIndicatorWindow, "UI/Prefabs/_Generic/Panel_ActiveIndicator");

void ActiveIndicator::Show() {
    UIManager::Instance()->ShowWindow<GenericActiveIndicatorWindow>();
}

void ActiveIndicator::Hide() {
    UIManager::HideIfPresent<GenericActiveIndicatorWindow>();
}

} // namespace Game
