#pragma once

#include "ui/core/windows/PopupWindow.h"

namespace Game {

/// The pause menu of an arcade level.
class GameMenuWindow : public PopupWindow {
public:
    GameMenuWindow() : PopupWindow(UIWindowType::Top2) {}

    /// True while a menu is open that has paused the game.
    static bool IsHoldingPause();

protected:
    virtual bool ShouldPauseGame() const { return true; }

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnAfterHide() override;

    bool m_ShouldResumeGameWhenHide = true;
};

/// The menu of the other modes. It never pauses the online-style match.
class GameMenuMultiWindow final : public GameMenuWindow {
    bool ShouldPauseGame() const override;
};

} // namespace Game
