#pragma once

#include "table/GameEvents.h"
#include "ui/core/windows/PopupWindow.h"

namespace Game {

/// A pop-up that follows an arcade level. Its show data holds the level's `LevelEndInfo` as "info".
class LevelEndWindow : public PopupWindow {
public:
    LevelEndWindow() : PopupWindow(UIWindowType::Popup2) {}

    /// The game scene passes the back key on.
    void OnClickAndroidBack();

protected:
    const LevelEndInfo& Info() const { return m_LevelEndInfo; }

    /// The show data for the next of these windows.
    ShowData HandOn() const { return UIWindowContextData().With("info", m_LevelEndInfo); }

    void OnBeforeShow(const ShowData& showData) override;

    virtual void ShowInfo() = 0;
    virtual void GoBack() = 0;

private:
    LevelEndInfo m_LevelEndInfo;
};

} // namespace Game
