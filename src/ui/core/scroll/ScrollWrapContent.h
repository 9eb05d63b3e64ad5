#pragma once

#include "ui/core/scroll/SUIWrapContent.h"

namespace Game {

/// The recycling list as windows use it: set `onItemShow` and `maxNum`, then `Reset`.
class ScrollWrapContent final : public SUIWrapContent {
public:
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
    void ForeachItem(const std::function<bool(const Ref<SceneObject>&)>& visit) const;

    void OnCreated() override;
    void OnDestroyed() override;

    Callback onItemShow;

private:
    Ref<Widget> AddMarker(std::string name) const;
};

} // namespace Game
