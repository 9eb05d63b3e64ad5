#pragma once

#include "ui/core/windows/PopupWindow.h"
#include "widgets/Label.h"

namespace Game {

/// The offer of coins for watching a video to its end.
class FreeCoinWindow final : public PopupWindow {
public:
    FreeCoinWindow() : PopupWindow(UIWindowType::Top2) {}

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    Ref<Label> m_LB_Description;
    Ref<Label> m_LB_Coin;
};

} // namespace Game
