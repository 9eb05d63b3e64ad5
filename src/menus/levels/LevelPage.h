#pragma once

#include <span>

#include "framework/Prelude.h"
#include "widgets/Grid.h"

namespace Game {

class LevelItem;

/// Eight level buttons. The list has only a few such objects, and refills them as they scroll into view.
class LevelPage final : public EngineComponent {
public:
    int pageIndex = -1; ///< Until it is first filled it shows no page.

    void InitLevelItems(std::span<const int> levelIds);

    /// The buttons fly in from the right, one after another.
    void PlayShowTween(Action onComplete);

    void OnCreated() override;

private:
    void InitItems(int count);
    void RepositionItems() { m_Grid->Reposition(); }
    void ShowItems(std::span<const int> levelIds);
    void FillItemData(std::span<const int> levelIds);
    void OnClickItem(LevelItem& item);
    Routine SwitchButtonsOffForAFrame();

    Ref<SceneObject> m_ItemPF;
    Ref<Grid> m_Grid;
    std::vector<Ref<LevelItem>> m_ItemList;
    std::vector<Vec3> m_ItemPlaces;
    std::size_t m_ShownItemCount = 0; ///< The buttons from the first that `ShowItems` left on.
    Tween m_ShowItemTween;
};

} // namespace Game
