/*
 * Holds one page of level buttons, made once in OnCreated and reused for whatever level ids
 * InitLevelItems brings. ShowItems decides how many buttons are on and leaves that count for the
 * fly-in; FillItemData then gives them ids, stars and locks. A tap comes back through OnClickItem,
 * which shakes a locked button or opens the level's briefing.
 */
#include "menus/levels/LevelPage.h"

#include "menus/ItemList.h"
#include "menus/OpenWindow.h"
#include "menus/levels/LevelDetailWindow.h"
#include "menus/levels/LevelItem.h"
#include "menus/levels/LevelListWindow.h"
#include "menus/levels/LevelNumbers.h"
#include "ui/core/windows/TweenMarks.h"

namespace Game {
namespace {

constexpr int kItemsPerRow = 4;
constexpr Vec3 kFlyInFrom{1666, 0, 0};
constexpr float kFlyInSeconds = 0.5F;
constexpr float kColumnDelay = 0.15F;
constexpr float kRowDelay = 0.1F;

} // namespace

ENGINE_COMPONENT(LevelPage);

void LevelPage::InitLevelItems(std::span<const int> levelIds) {
    ShowItems(levelIds);
    FillItemData(levelIds);
}

void LevelPage::PlayShowTween(Action onComplete) {
    // An earlier fly-in must stop first, or two tweens would move the same buttons.
    m_ShowItemTween.Kill();
    StartRoutine(SwitchButtonsOffForAFrame());

    m_ShowItemTween = tween::Sequence(this).OnComplete(this, std::move(onComplete));
    // The buttons are off until the frame ends; those that come back then fly in.
    for (int slot = 0; slot < std::ssize(m_ItemList); ++slot) {
        const Ref<SceneObject> button = m_ItemList[slot]->sceneObject();
        // Slots past the shown count stay off and get no tween; the last page may fill fewer than
        // eight.
        if (slot >= static_cast<int>(m_ShownItemCount)) {
            continue;
        }
        const int row = slot / kItemsPerRow;
        const int column = slot % kItemsPerRow;
        button->SetLocalPosition(m_ItemPlaces[slot] + kFlyInFrom);
        // Slot 6 is column 2 of row 1 and starts at 2 * 0.15 + 0.1 = 0.4 s; slot 7, the last,
        // starts at 0.55 s and lands at 1.05 s.
        m_ShowItemTween.Insert(static_cast<float>(column) * kColumnDelay +
                                   static_cast<float>(row) * kRowDelay,
                               tween::LocalMove(button, m_ItemPlaces[slot], kFlyInSeconds)
                                   .SetEase(button->Require<TweenCurve>()->curve));
    }
}

Routine LevelPage::SwitchButtonsOffForAFrame() {
    for (const Ref<LevelItem>& item : m_ItemList) {
        item->sceneObject()->SetActive(false);
    }
    co_await EndOfFrame();
    for (std::size_t slot = 0; slot < m_ItemList.size(); ++slot) {
        // The count is read after the wait, so a refill during the frame is respected.
        m_ItemList[slot]->sceneObject()->SetActive(slot < m_ShownItemCount);
    }
}

void LevelPage::OnCreated() {
    m_Grid = Require<Grid>("Items");
    m_ItemPF = Require("Items/PF_Item");
    m_ItemPF->SetActive(false);

    // The list makes its pages by copying the first, buttons and all.
    for (const Ref<SceneObject>& child : m_Grid->sceneObject()->ChildList()) {
        if (child != m_ItemPF) {
            // They go at once, so that the grid does not lay out the old copies beside the new
            // buttons.
            DestroyImmediately(child);
        }
    }
    InitItems(kLevelsPerPage);
}

void LevelPage::InitItems(int count) {
    for (int slot = 0; slot < count; ++slot) {
        m_ItemList.push_back(AddItem(m_ItemPF)->AddComponent<LevelItem>());
        m_ItemList.back()->onClickItem = {this, &LevelPage::OnClickItem};
    }
    // The grid must place the buttons before their positions are read: m_ItemPlaces holds the
    // landing points for PlayShowTween.
    RepositionItems();
    for (const Ref<LevelItem>& item : m_ItemList) {
        m_ItemPlaces.push_back(item->transform()->LocalPosition());
        item->sceneObject()->SetActive(false);
    }
}

void LevelPage::ShowItems(std::span<const int> levelIds) {
    m_ShownItemCount = std::min(levelIds.size(), m_ItemList.size());
    for (std::size_t slot = 0; slot < m_ItemList.size(); ++slot) {
        m_ItemList[slot]->sceneObject()->SetActive(slot < levelIds.size());
    }
}

void LevelPage::FillItemData(std::span<const int> levelIds) {
    // A player who has passed nothing still gets the first level open. After the fifth level the
    // sixth is open and the seventh locked.
    const int newest = std::max(kLevelIdBase, Player().PlayerPassLvMax()) + 1;
    for (int slot = 0; slot < std::min(std::ssize(m_ItemList), std::ssize(levelIds)); ++slot) {
        const int id = levelIds[slot];
        LevelItem& item = *m_ItemList[slot];
        item.levelId = id;
        item.sceneObject()->SetName(fmt::format("level_{}", id));
        item.Set(slot + 1, id - kLevelIdBase, StarsEarned(id), id > newest);
    }
}

void LevelPage::OnClickItem(LevelItem& item) {
    if (item.isLock) {
        SoundHelper::LevelIsLocked();
        item.ShakeLock();
    } else if (const auto list = UIManager::Instance()->GetWindow<LevelListWindow>(false, false);
               !list->IsLock()) {
        OpenWindow<LevelDetailWindow>(UIWindowContextData().With("levelId", item.levelId));
    }
}

} // namespace Game
