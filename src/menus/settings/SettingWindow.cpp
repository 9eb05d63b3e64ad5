/*
 * Connects the two sound switches, opens the language list, and leads to the mail and rating
 * functions of GameHelper. The language label is updated in two ways, before each showing and by a
 * message when the language changes, and both end in ShowLanguageSetting.
 */
#include "menus/settings/SettingWindow.h"

#include "data/DataMgr.h"
#include "framework/AppConst.h"
#include "framework/messages/MessageCenter.h"
#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "menus/OpenWindow.h"
#include "menus/settings/LanguageWindow.h"
#include "ui/core/controls/SoundSwitches.h"

#include <algorithm>

namespace Game {

UI_WINDOW(SettingWindow, "UI/Prefabs/Panel_Setting");

void SettingWindow::OnInit() {
    m_LB_Language = Require<Label>("bg/btn_Language/Label");
    SoundSwitches::Connect(Require("bg/switch_music"), Require("bg/switch_sound"));
    // The language can change while this window stays open, when no OnBeforeShow would come to
    // refresh the label.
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
    // These paths must match the ones connected in OnInit, as the switches are not kept in
    // members.
    SoundSwitches::Refresh(Require("bg/switch_music"), Require("bg/switch_sound"));
    ShowLanguageSetting(Player().GameLanguage());
    Require<Label>("bg/lb_version")->SetText(AppConst::Get().GameVerison);
}

void SettingWindow::OnLanguageChangedMsg(const MessageEvent& message) {
    // A message without an int "id" falls back to the player's stored language.
    ShowLanguageSetting(message.Get<int>("id").value_or(Player().GameLanguage()));
}

void SettingWindow::ShowLanguageSetting(int languageId) {
    const WordInfo::Languages& languages = DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg();
    Log::Info("XXXXXXXXXXXXXXXXXXX {}     {}", languageId, languages.size());
    // Searches by id, the first half of each pair. An id that the tables do not declare shows
    // "error!" instead of dereferencing the end.
    const auto language = std::ranges::find(languages, languageId, &WordInfo::Languages::value_type::first);
    m_LB_Language->SetText(language != languages.end() ? language->second : "error!");
}

} // namespace Game
