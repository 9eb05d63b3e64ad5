/*
 * Builds one row per declared language when the window is set up, and marks the row whose id
 * equals the player's language. A tap travels from the row's event listener through
 * LanguageItem::onClick to the window, which asks LocalizationManager for the change and moves the
 * mark only if that reports success. Later showings reuse the rows and refresh just the mark.
 */
#include "menus/settings/LanguageWindow.h"

#include "data/DataMgr.h"
#include "framework/localization/LocalizationManager.h"
#include "menus/ItemList.h"
#include "ui/core/controls/UIHelper.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/input/EventListener.h"

#include <algorithm>

namespace Game {

UI_WINDOW(LanguageWindow, "UI/Prefabs/Panel_Language");

void LanguageItem::SetInfo(std::string_view spriteName, std::string_view languageName,
                           bool showSeparatorLine) {
    m_SP_Icon->SetSpriteName(spriteName);
    m_LB_Name->SetText(languageName);
    m_SP_SeparatorLine->sceneObject()->SetActive(showSeparatorLine);
}

void LanguageItem::OnCreated() {
    m_SP_Icon = Require<Sprite>("icon");
    m_LB_Name = Require<Label>("name");
    m_SP_Select = Require<Sprite>("selectBg/select_icon");
    m_SP_SeparatorLine = Require<Sprite>("line_separator");
    // The lambda reads onClick at the moment of the tap, so the window can assign the handler
    // after the component has been created.
    EventListener::Get(sceneObject())->onClick.Set(this, [this](const auto&) { onClick(*this); });
}

void LanguageItem::OnFirstFrame() {
    UIHelper::AddDragScrollViewIfNeed(sceneObject(), true);
}

void LanguageWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void LanguageWindow::OnInit() {
    m_ScrollView = Require<ScrollView>("bg/ScrollBg/ScrollView");
    m_Grid = m_ScrollView->Require<Grid>("Items");
    m_ItemPrefab = m_Grid->Require("PF_Item");
    m_ItemPrefab->SetActive(false);
    LoadData();
}

void LanguageWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_close") {
        Hide();
    }
}

void LanguageWindow::LoadData() {
    // Held by value because it is sorted here. The pairs compare by id first, so ids 10, 2 and 7
    // are listed as 2, 7, 10.
    WordInfo::Languages languages = DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg();
    std::ranges::sort(languages);
    ClearAllItems();
    CreateItems(languages);
    FillItemsData(languages);
    RepositionItems();
}

void LanguageWindow::ClearAllItems() {
    for (const Ref<LanguageItem>& item : m_ItemList) {
        RemoveItem(item->sceneObject());
    }
    m_ItemList.clear();
}

void LanguageWindow::CreateItems(const WordInfo::Languages& languages) {
    // LoadData has emptied the list before, so this adds exactly one row per language, which
    // FillItemsData relies on when it indexes both lists alike.
    while (m_ItemList.size() < languages.size()) {
        m_ItemList.push_back(AddItem(m_ItemPrefab)->AddComponent<LanguageItem>());
        m_ItemList.back()->onClick = {this, &LanguageWindow::OnItemClick};
    }
}

void LanguageWindow::FillItemsData(const WordInfo::Languages& languages) {
    for (std::size_t row = 0; row < languages.size(); ++row) {
        const auto& [id, name] = languages[row];
        m_ItemList[row]->id = id;
        m_ItemList[row]->sceneObject()->SetName(fmt::format("language_{}", id));
        // The id written as text is also the icon's sprite name. The last row gets no separator:
        // of three rows, 0 and 1 have one, while row 2 fails 3 < 3.
        m_ItemList[row]->SetInfo(std::to_string(id), name, row + 1 < languages.size());
    }
    ShowSelectedLanguage();
}

void LanguageWindow::RepositionItems() {
    // The rows take their places first, so that the scroll view is reset over the final layout.
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}

void LanguageWindow::ShowSelectedLanguage() {
    for (const Ref<LanguageItem>& item : m_ItemList) {
        item->SetState(item->id == Player().GameLanguage());
    }
}

void LanguageWindow::OnItemClick(LanguageItem& item) {
    if (LocalizationManager::Instance()->ChangeLanguage(item.id)) {
        ShowSelectedLanguage();
    }
}

} // namespace Game
