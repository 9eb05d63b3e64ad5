#include "menus/settings/SettingWindow.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "framework/AppConst.h"
#include "framework/messages/MessageCenter.h"
#include "framework/sound/SoundHelper.h"
#include "framework/sound/SoundManager.h"
#include "match/GameHelper.h"
#include "menus/OpenWindow.h"
#include "menus/settings/LanguageWindow.h"
#include "ui/core/controls/UIButtonTargetEnableCtrl.h"

namespace Game {

UI_WINDOW(SettingWindow, "UI/Prefabs/Panel_Setting");

void SettingWindow::OnInit() {
    m_MusicSwitch = Require<UIButtonTargetEnableCtrl>("bg/switch_music");
    m_SoundSwitch = Require<UIButtonTargetEnableCtrl>("bg/switch_sound");
    m_LB_Language = Require<Label>("bg/btn_Language/Label");
    m_MusicSwitch->onStateChanged.Set(this, OnMusicSwitch);
    m_SoundSwitch->onStateChanged.Set(this, OnSoundSwitch);
    m_MusicSwitch->SetIsTargetEnable(true);
    m_SoundSwitch->SetIsTargetEnable(true);
    MessageCenter::Instance()->AddListener(MessageType::OnLanguageChanged,
                                           {this, &SettingWindow::OnLanguageChangedMsg});
}

void SettingWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& name = clicked->Name();
    if (name == "btn_close") {
        SoundHelper::CloseWindow();
        Hide();
    } else if (name == "btn_Language") {
        OpenWindow<LanguageWindow>();
    } else if (name == "btn_ContactUs") {
        GameHelper::GotoEmail_ContactUs();
    } else if (name == "btn_Rate") {
        GameHelper::GotoComment();
    }
}

void SettingWindow::RefreshSetting() {
    m_MusicSwitch->SetIsTargetEnable(GlobalData::IsBGMEnable());
    m_SoundSwitch->SetIsTargetEnable(GlobalData::IsSoundEnable());
    ShowLanguageSetting(Player().GameLanguage());
    Require<Label>("bg/lb_version")->SetText(AppConst::Get().GameVerison);
}

void SettingWindow::OnMusicSwitch(bool isOn) {
    if (isOn) {
        SoundManager::Instance()->EnableBGM();
    } else {
        SoundManager::Instance()->DisableBGM();
    }
    Log::Info("music is {}", isOn ? "on" : "off");
    GlobalData::SetIsBGMEnable(isOn);
    SoundHelper::NormalButton();
}

void SettingWindow::OnSoundSwitch(bool isOn) {
    if (isOn) {
        SoundManager::Instance()->EnableSound();
    } else {
        SoundManager::Instance()->DisableSound();
    }
    Log::Info("sound is {}", isOn ? "on" : "off");
    GlobalData::SetIsSoundEnable(isOn);
    SoundHelper::NormalButton();
}

void SettingWindow::OnLanguageChangedMsg(const MessageEvent& message) {
    ShowLanguageSetting(message.Get<int>("id").value_or(Player().GameLanguage()));
}

void SettingWindow::ShowLanguageSetting(int languageId) {
    const WordInfo::Languages& languages = DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg();
    Log::Info("XXXXXXXXXXXXXXXXXXX {}     {}", languageId, languages.size());
    const auto language = std::ranges::find(languages, languageId, &WordInfo::Languages::value_type::first);
    m_LB_Language->SetText(language != languages.end() ? language->second : "error!");
}

} // namespace Game
