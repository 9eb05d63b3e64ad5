#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

/// A dialog over a dark mask whose body, the child "bg", pops in and out, also while the game is paused.
///
///     class RuleWindow final : public PopupWindow {
///     public:
///         RuleWindow() : PopupWindow(UIWindowType::Popup) {}
///     };
class PopupWindow : public BaseWindow, public IWindowAnimation {
public:
    void EnterAnimation(const ShowData& showData, Action onComplete) override;
    void ExitAnimation(Action onComplete) override;

protected:
    explicit PopupWindow(UIWindowType layer) : m_Layer(layer) {}

    void OnInitProperty(UIWindowProperty& property) override;
    virtual Ref<SceneObject> Body() const { return Require("bg"); }

private:
    UIWindowType m_Layer;
};

} // namespace Game
