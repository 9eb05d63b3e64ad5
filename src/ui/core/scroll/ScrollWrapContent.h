#pragma once

#include "ui/core/scroll/SUIWrapContent.h"

namespace Game {

/// The recycling list as windows use it: set `onItemShow` and `maxNum`, then `Reset`.
class ScrollWrapContent final : public SUIWrapContent {
public:
    /// An item and its entry, as it comes into view.
    using ItemShowDelegate = Callback;
    /// True to go on to the next item.
    using ForeachItemDelegate = std::function<bool(const Ref<SceneObject>&)>;

    /// Adds the component if it is missing. Null for no object.
    static Ref<ScrollWrapContent> Get(const Ref<SceneObject>& object);

    using SUIWrapContent::AppentItem;
    using SUIWrapContent::DestoryAllItem;
    using SUIWrapContent::GetIndex;
    using SUIWrapContent::GetItemPosByIndex;
    using SUIWrapContent::InsertItem;
    using SUIWrapContent::RefreshList;
    using SUIWrapContent::RemoveAllItem;
    using SUIWrapContent::RemoveItem;
    using SUIWrapContent::Reset;
    using SUIWrapContent::SpringList;

    /// Visits the items, idle ones included, until `visit` returns false.
    void ForeachItem(const ForeachItemDelegate& visit) const;

    void OnCreated() override;
    void OnDestroyed() override;

    ItemShowDelegate onItemShow;

private:
    Ref<Widget> AddMarker(std::string name) const;
};

} // namespace Game
