/*
 * Gives a dialog its entrance and exit by handing body and mask to the shared pop tweens.
 */
#include "ui/core/windows/PopupWindow.h"

#include "ui/core/windows/UITweenHelper.h"

namespace Game {

void PopupWindow::EnterAnimation(const ShowData& /*showData*/, Action onComplete) {
    UITweenHelper::PopupOpen(Body(), BgMaskWidget(), WindowProperty().bgMaskAlpha, std::move(onComplete));
}

void PopupWindow::ExitAnimation(Action onComplete) {
    UITweenHelper::PopupClose(Body(), BgMaskWidget(), std::move(onComplete));
}

void PopupWindow::OnInitProperty(UIWindowProperty& property) {
    // The fields left out keep their defaults: mask alpha 0.6 and `dontDestroy` false.
    property = {m_Layer, UIWindowBgMaskMode::Black};
}

} // namespace Game
