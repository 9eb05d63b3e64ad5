/*
 * Shows a long list through a few child items that are moved and refilled as the view scrolls.
 * DoReset gathers the items, places and fills them, moves the panel to `first` and then listens
 * for its movement. From there OnMove leads to WrapContent, where Recycle carries items that are
 * far behind to the other end. An item's entry is not stored but worked out from its position, so
 * GetIndex and GetItemPosByIndex must stay each other's inverse. Changes to the list go through
 * RefillFrom, which ends in UpdateScrowView.
 */
#include "ui/core/scroll/SUIWrapContent.h"

#include "widgets/UIRoot.h"
#include "widgets/scroll/SpringPanel.h"

namespace Game {
namespace {

/// One at either end of the view.
constexpr int kSpareItems = 2;

} // namespace

ENGINE_COMPONENT(SUIWrapContent);

void SUIWrapContent::Describe(Fields& fields) {
    fields("itemSize", itemSize);
    fields("maxNum", maxNum);
    fields("resetOnStart", resetOnStart);
    fields.Choice("flyInFrom", wrapContentType,
                  {{"Right", WrapType::RightSide}, {"Left", WrapType::LeftSide}, {"Up", WrapType::UpSide}});
}

void SUIWrapContent::OnFirstFrame() {
    if (resetOnStart) {
        Reset(false);
    }
}

void SUIWrapContent::Reset(bool useMoveEffect) {
    if (sceneObject()->IsActiveInHierarchy() && mResetOverFlag) {
        DoReset(useMoveEffect);
    }
}

void SUIWrapContent::DoReset(bool moveEffect) {
    // While this is false, a nested Reset does nothing and OnMove ignores the panel, so items are
    // not recycled in the middle of a fill.
    mResetOverFlag = false;
    // A fill that throws must not leave the list locked for good.
    Guarded([&] { SortBasedOnScrollMovement(moveEffect); });
    if (mPanel) {
        // A spring still running from before would pull the panel away from the offset set next.
        SpringPanel::Stop(mPanel->sceneObject());
        ResetPanelClipOffset();
        mScroll->RecalculateBounds();
        mScroll->UpdateScrollBar();
        mScroll->onDragFinished.Add(this, &SUIWrapContent::OnPressUp);
        mPanel->onClipMove.Set(this, &SUIWrapContent::OnMove);
    }
    mResetOverFlag = true;
}

void SUIWrapContent::SortBasedOnScrollMovement(bool moveEffect) {
    if (CollectItems()) {
        std::ranges::stable_sort(mChildren, {},
                                 [this](const auto& item) { return Along(item->LocalPosition()); });
        ResetChildPositions(moveEffect);
    }
}

void SUIWrapContent::SortAlphabetically() {
    if (CollectItems()) {
        // This places and fills the items but leaves the panel where it is, unlike DoReset.
        std::ranges::stable_sort(mChildren, {}, [](const auto& item) { return item->Name(); });
        ResetChildPositions(false);
    }
}

bool SUIWrapContent::CollectItems() {
    mPanel = nullptr;
    const Ref<SceneObject> itemTemplate = transform()->ChildCount() > 0 ? transform()->Child(0) : nullptr;
    if (itemTemplate) {
        itemTemplate->SetActive(false);
    }
    mScroll = sceneObject()->FindComponentInParent<ScrollView>();
    if (!mScroll || mScroll->movement == ScrollView::Movement::Unrestricted) {
        return false;
    }
    mHorizontal = mScroll->movement == ScrollView::Movement::Horizontal;
    // Without an item to copy, or with slots too small to count, there is nothing to place.
    if (!itemTemplate || ItemLength() < 1) {
        return false;
    }
    // ChooseRange measures the view through the panel, so the panel has to be set before the loop
    // below.
    mPanel = mScroll->ClipPanel();

    for (const int needed = ChooseRange(); transform()->ChildCount() < needed;) {
        // The template was hidden above and is shown again so that its copies start out active.
        // Surplus children are not removed; UpdateItem hides those without an entry.
        itemTemplate->SetActive(true);
        Instantiate(itemTemplate, transform());
    }
    mChildren = transform()->ChildList();
    for (const Ref<HitBox>& collider : sceneObject()->FindComponentsInChildren<HitBox>(Inactive::Include)) {
        const Ref<DragScrollView> forwarder = collider->sceneObject()->FindOrAddComponent<DragScrollView>();
        // A scroll view that was assigned beforehand is kept.
        if (!forwarder->scrollView) {
            forwarder->scrollView = mScroll;
        }
    }
    return true;
}

/// Sets `from` and `to` round `first`, and returns how many items the list needs.
int SUIWrapContent::ChooseRange() {
    // Without wrapping, every entry gets an item of its own.
    if (!wrapContent) {
        to = std::max(0, maxNum - 1);
        return maxNum;
    }
    const float inView = ViewLength() / ItemLength();
    const int needed = static_cast<int>(inView) + kSpareItems;
    const float lastFirst = static_cast<float>(maxNum) - inView;
    // `first` stops where the last entry reaches the end of the view. With a view of 500, items of
    // 100 and 20 entries, 7 items are needed and a `first` of 18 becomes 15. The range is then 13
    // to 19, since it may not run past the end either.
    first = std::max(0.0F, lastFirst > 0 ? std::min(first, lastFirst) : first);
    from = std::max(0, std::min(static_cast<int>(first) - 1, maxNum - needed));
    to = std::max(0, std::min(from + needed, maxNum) - 1);
    return needed;
}

void SUIWrapContent::ResetChildPositions(bool moveEffect) {
    const Vec2 corner = mPanel->ClipRegion().Size() / 2.0F - mPanel->ClipSoftness();
    mClipTopLeftPos = {-corner.x, corner.y, 0};
    mListSpringPosition.clear();
    PlaceEnds();

    int effectIndex = 1;
    if (moveEffect && groupBeforeStart) {
        AddMoveEffect(groupBeforeStart, effectIndex++, true);
    }
    int index = from;
    for (const Ref<SceneObject>& item : mChildren) {
        item->SetLocalPosition(GetItemPosByIndex(index));
        if (moveEffect && HasEntry(index)) {
            AddMoveEffect(item, effectIndex++, true);
            mScroll->SetEnabled(false);
        }
        UpdateItem(item, index++);
    }
    if (moveEffect && groupAfterEnd) {
        AddMoveEffect(groupAfterEnd, effectIndex, false);
    }
}

void SUIWrapContent::PlaceEnds() {
    const auto place = [this](const Ref<SceneObject>& object, int index) {
        if (object) {
            object->SetLocalPosition(GetItemPosByIndex(index));
            object->SetActive(true);
        }
    };
    for (const auto& [marker, index] :
         {std::pair(invisibleWidgetStart, 0), {invisibleWidgetEnd, std::max(0, maxNum - 1)}}) {
        if (marker) {
            marker->SetSize(itemSize);
            place(marker->sceneObject(), index);
        }
    }
    // The groups stand one slot outside the list, just before entry 0 and just after the last.
    place(groupBeforeStart, -1);
    place(groupAfterEnd, maxNum);
}

void SUIWrapContent::ResetPanelClipOffset() {
    // The resting position is read once only, since later the panel has been scrolled away from
    // it.
    if (!mPanleLocalPosition) {
        mPanleLocalPosition = mPanel->transform()->LocalPosition();
    }
    // At the start of the list the view opens one slot earlier to show the leading group. With
    // autoCenter the start is cut to a whole slot, so 2.6 becomes 2.
    float entry = first <= 0 && groupBeforeStart ? first - 1 : first;
    if (autoCenter) {
        entry = entry < 0 ? -1 : std::trunc(entry);
    }
    mPanel->ScrollTo(*mPanleLocalPosition - Axis() * (ItemLength() * entry + CenteringShift()));
}

void SUIWrapContent::UpdateItem(const Ref<SceneObject>& item, int index) {
    if (!item) {
        return;
    }
    item->SetName(std::to_string(index));
    item->SetActive(HasEntry(index));
    if (HasEntry(index)) {
        updateItemCallback(item, index);
    }
}

void SUIWrapContent::OnMove(Panel& /*panel*/) {
    if (mResetOverFlag && wrapContent) {
        WrapContent();
    }
}

void SUIWrapContent::WrapContent() {
    if (!mPanel) {
        return;
    }
    const float center = Along(transform()->InverseTransformPoint(ViewCenter()));
    // A fling may have skipped several whole rounds of the items.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Ref<SceneObject>& item : mChildren) {
            // Recycle stands before `moved`, so it runs for each item even when one has already
            // moved in this pass.
            moved = (item && Recycle(item, center)) || moved;
        }
    }
    if (cullContent) {
        Cull(center);
    }
}

bool SUIWrapContent::Recycle(const Ref<SceneObject>& item, float center) {
    const float span = ItemLength() * static_cast<float>(mChildren.size());
    const float distance = Along(item->LocalPosition()) - center;
    // The margin keeps rounding from passing an item back and forth for ever.
    constexpr float kMargin = 0.5F;
    if (std::abs(distance) <= span / 2 + kMargin) {
        return false;
    }
    // An item moves by the length of all items together. With 7 items of 100, one 420 behind the
    // centre is beyond 350.5 and goes 700 forward, to 280 ahead, which is 7 entries further on.
    const Vec3 candidate = item->LocalPosition() - Axis() * std::copysign(span, distance);
    const int index = GetIndex(candidate);
    if (!HasEntry(index)) {
        return false;
    }
    // The range slides just far enough to take in the new index: 0 to 6 becomes 1 to 7 for index
    // 7. The inner max is there because clamp needs an upper bound that is not below the lower
    // one.
    const int shift = index - std::clamp(index, from, std::max(from, to));
    from += shift;
    to += shift;
    // The position is set first, so a callback that asks GetIndex already gets the new entry.
    item->SetLocalPosition(candidate);
    UpdateItem(item, index);
    return true;
}

void SUIWrapContent::Cull(float center) {
    const Ref<UIRoot> root = UIRoot::Current();
    for (const Ref<SceneObject>& item : mChildren) {
        // An item under a touch is left as it is, so culling does not hide it during a press.
        if (item && !(root && root->Touches().IsPressed(*item))) {
            const bool isNear =
                std::abs(Along(item->LocalPosition()) - center) < ViewLength() / 2 + ItemLength();
            item->SetActive(isNear && HasEntry(GetIndex(item)));
        }
    }
}

void SUIWrapContent::RemoveAllItem() {
    maxNum = 0;
    for (const Ref<SceneObject>& item : mChildren) {
        item->SetActive(false);
    }
    UpdateScrowView();
}

void SUIWrapContent::DestoryAllItem(bool includeTemplate) {
    while (mChildren.size() > (includeTemplate ? 0U : 1U)) {
        DestroyImmediately(mChildren.back());
        // Destroyed items leave the list at once, because RemoveAllItem goes through what remains.
        mChildren.pop_back();
    }
    RemoveAllItem();
}

void SUIWrapContent::RefreshList() {
    RefillFrom(from);
}

void SUIWrapContent::InsertItem(int index) {
    if (HasEntry(index)) {
        ++maxNum;
        // The callback runs for the shifted entries before this returns, so the data behind it
        // must already hold the new entry.
        RefillFrom(index);
    }
}

void SUIWrapContent::RemoveItem(int index) {
    if (HasEntry(index)) {
        --maxNum;
        RefillFrom(index);
    }
}

void SUIWrapContent::RemoveItem(const Ref<SceneObject>& item) {
    RemoveItem(GetIndex(item));
}

void SUIWrapContent::AppentItem() {
    // RefillFrom gets the old count, which is the new entry's index, while maxNum already includes
    // that entry when the body runs.
    RefillFrom(maxNum++);
}

void SUIWrapContent::RefillFrom(int firstIndex) {
    // In a short list the new last entry falls to an item that was idle beyond `to`.
    for (const Ref<SceneObject>& item : mChildren) {
        if (const int index = GetIndex(item); index >= firstIndex) {
            UpdateItem(item, index);
        }
    }
    UpdateScrowView();
}

void SUIWrapContent::UpdateScrowView() {
    if (!mPanel) {
        return;
    }
    // The end markers and groups move with maxNum, so they are placed before the scroll view
    // measures its content. Wrapping comes last because keeping the view within its bounds may
    // shift the panel.
    PlaceEnds();
    mScroll->RecalculateBounds();
    mScroll->UpdateScrollBar();
    mScroll->RestrictWithinBounds(false);
    if (wrapContent) {
        WrapContent();
    }
}

int SUIWrapContent::GetIndex(const Ref<SceneObject>& item) const {
    return item ? GetIndex(item->LocalPosition()) : -1;
}

int SUIWrapContent::GetIndex(Vec3 localPosition) const {
    const float distance = Along(localPosition - mClipTopLeftPos);
    // The test for a positive distance is needed because the cast truncates: with slots of 100, a
    // point 50 before the start would give -0.5 and so entry 0.
    return distance > 0 && ItemLength() > 0 ? static_cast<int>(distance / ItemLength()) : -1;
}

Vec3 SUIWrapContent::GetItemPosByIndex(int index) const {
    // Items sit at the middle of their slots. With slots of 100, entry 3 lies 350 from the start,
    // and GetIndex turns 3.5 back into 3, with almost half a slot to spare for rounding on either
    // side.
    return Axis() * (Along(mClipTopLeftPos) + ItemLength() * (static_cast<float>(index) + 0.5F));
}

float SUIWrapContent::ViewLength() const {
    return mHorizontal ? mPanel->ClipRegion().width : mPanel->ClipRegion().height;
}

Vec3 SUIWrapContent::ViewCenter() const {
    return mPanel->transform()->TransformPoint({mPanel->ClipRegion().Center(), 0});
}

float SUIWrapContent::CenteringShift() const {
    // With items of 100 and a view of 500 the shift is -200. For entry 3 the view then starts at
    // 100 and its middle, 350, is the middle of that entry.
    return autoCenter ? (ItemLength() - ViewLength()) / 2 : 0;
}

} // namespace Game
