#pragma once

#include "ui/core/windows/PopupWindow.h"
#include "widgets/Label.h"

namespace Game {

class MessageEvent;

/// Music, sound, language, and the ways to reach the makers.
class SettingWindow final : public PopupWindow {
public:
    SettingWindow() : PopupWindow(UIWindowType::Top) {}

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& /*showData*/) override { RefreshSetting(); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    void RefreshSetting();
    void OnLanguageChangedMsg(const MessageEvent& message);
    void ShowLanguageSetting(int languageId);

    Ref<Label> m_LB_Language;
};

} // namespace Game
