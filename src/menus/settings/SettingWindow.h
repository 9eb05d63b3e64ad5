#pragma once

#include "ui/core/windows/PopupWindow.h"
#include "widgets/Label.h"

namespace Game {

class MessageEvent;
class UIButtonTargetEnableCtrl;

/// Music, sound, language, and the ways to reach the makers.
class SettingWindow final : public PopupWindow {
public:
    SettingWindow() : PopupWindow(UIWindowType::Top) {}

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& /*showData*/) override { RefreshSetting(); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    void RefreshSetting();
    static void OnMusicSwitch(bool isOn);
    static void OnSoundSwitch(bool isOn);
    void OnLanguageChangedMsg(const MessageEvent& message);
    void ShowLanguageSetting(int languageId);

    Ref<UIButtonTargetEnableCtrl> m_MusicSwitch;
    Ref<UIButtonTargetEnableCtrl> m_SoundSwitch;
    Ref<Label> m_LB_Language;
};

} // namespace Game
