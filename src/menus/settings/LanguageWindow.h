/*
 * Declares a row component and the window that holds the rows. A row displays what it is given and
 * reports taps, while the window decides which language is chosen and which row carries the mark.
 */
#pragma once

#include "data/tables/WordInfo.h"
#include "ui/core/windows/BaseWindow.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/scroll/ScrollView.h"

namespace Game {

/// One row of the language list.
class LanguageItem final : public EngineComponent {
public:
    // Language id from the word tables, 0 until FillItemsData sets it. It is compared with the
    // player's language and passed to ChangeLanguage.
    int id = 0;
    Handler<LanguageItem&> onClick;

    void SetInfo(std::string_view spriteName, std::string_view languageName, bool showSeparatorLine);
    void SetState(bool isSelected) { m_SP_Select->sceneObject()->SetActive(isSelected); }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Ref<Sprite> m_SP_Icon;
    Ref<Label> m_LB_Name;
    Ref<Sprite> m_SP_Select;
    Ref<Sprite> m_SP_SeparatorLine;
};

/// The languages that the word tables declare. A tap switches at once, and the list stays open.
class LanguageWindow final : public BaseWindow {
private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& /*showData*/) override { ShowSelectedLanguage(); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    void LoadData();
    void ClearAllItems();
    void CreateItems(const WordInfo::Languages& languages);
    void FillItemsData(const WordInfo::Languages& languages);
    void RepositionItems();
    void ShowSelectedLanguage();
    void OnItemClick(LanguageItem& item);

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<SceneObject> m_ItemPrefab;
    // In the order of the sorted languages, so a row's index is also the index of its language
    // while the list is filled.
    std::vector<Ref<LanguageItem>> m_ItemList;
};

} // namespace Game
