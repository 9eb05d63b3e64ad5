#pragma once

#include "framework/Prelude.h"
#include "widgets/scroll/ScrollView.h"

namespace Game {

class SSpringPosition;

/// Shows any number of entries in a scroll view with only as many items as fit, plus two: an item that leaves
/// at one end comes back at the other and is filled anew. It lies at the origin of the scroll view's panel,
/// and its first child is the template of the items.
class SUIWrapContent : public EngineComponent {
public:
    /// Where the items fly in from.
    enum class WrapType { RightSide = 1, LeftSide = 2, UpSide = 3 };

    /// With an item and the index of its entry.
    using Callback = Handler<const Ref<SceneObject>&, int>;

    /// Springs the item nearest to the middle of the view into it.
    void ReCenter();

    /// Moves the items that are out of sight to where they are needed.
    void WrapContent();

    /// Makes, places and fills the items without moving the panel.
    void SortBasedOnScrollMovement(bool moveEffect);
    void SortAlphabetically();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    Vec2 itemSize{100};
    int maxNum = 100; ///< The number of entries.
    bool resetOnStart = false;
    WrapType wrapContentType = WrapType::RightSide;

protected:
    /// Rebuilds the list and shows entry `first`. An inactive list ignores it.
    void Reset(bool useMoveEffect);

    void RemoveAllItem();
    void DestoryAllItem(bool includeTemplate);
    void RefreshList();

    /// An index that names no entry is ignored.
    void InsertItem(int index);
    void RemoveItem(int index);
    void RemoveItem(const Ref<SceneObject>& item);
    void AppentItem();
    void SpringList(int index);

    /// -1 before the first entry.
    int GetIndex(const Ref<SceneObject>& item) const;
    int GetIndex(Vec3 localPosition) const;
    Vec3 GetItemPosByIndex(int index) const;

    virtual void OnMove(Panel& panel);
    virtual void UpdateItem(const Ref<SceneObject>& item, int index);

    float first = 0;
    int from = 0; ///< The entries of the first and the last item.
    int to = 9;
    bool wrapContent = true;
    bool cullContent = false;
    bool autoCenter = false;
    float nextPageThreshold = 0; ///< A drag longer than this turns a page; 0 for never.

    /// They give the scroll view the bounds of all the entries.
    Ref<Widget> invisibleWidgetStart;
    Ref<Widget> invisibleWidgetEnd;
    Ref<SceneObject> groupBeforeStart;
    Ref<SceneObject> groupAfterEnd;

    Callback updateItemCallback;
    Callback moveEffectFinishCallback;
    Handler<const Ref<SceneObject>&> centerCallback;

    std::vector<Ref<SceneObject>> mChildren;

private:
    /// The list's direction, in which the entries rise: right or down.
    Vec3 Axis() const { return mHorizontal ? kRight : -kUp; }
    float Along(Vec3 vector) const { return glm::dot(vector, Axis()); }
    float ItemLength() const { return mHorizontal ? itemSize.x : itemSize.y; }
    float ViewLength() const;
    bool HasEntry(int index) const { return index >= 0 && index < maxNum; }
    Vec3 ViewCenter() const;
    float CenteringShift() const;

    bool CollectItems();
    int ChooseRange();
    /// The rebuild itself.
    void DoReset(bool moveEffect);
    void ResetChildPositions(bool moveEffect);
    void PlaceEnds();
    void ResetPanelClipOffset();
    void RefillFrom(int firstIndex);
    void UpdateScrowView();
    bool Recycle(const Ref<SceneObject>& item, float center);
    void Cull(float center);

    void OnPressUp();
    Ref<SceneObject> NearestItem(Vec3 worldPoint) const;
    Ref<SceneObject> AfterPageStep(const Ref<SceneObject>& nearest) const;
    void CenterOn(const Ref<SceneObject>& item);

    void AddMoveEffect(const Ref<SceneObject>& item, int effectIndex, bool tracked);
    void MoveEffectFinishOver(SSpringPosition& spring);

    Ref<ScrollView> mScroll;
    Ref<Panel> mPanel;
    bool mHorizontal = false;
    bool mResetOverFlag = true;              ///< False during a rebuild.
    std::optional<Vec3> mPanleLocalPosition; ///< At the first rebuild.
    Vec3 mClipTopLeftPos{0};
    Ref<SceneObject> mCenteredObject;
    std::vector<Ref<SSpringPosition>> mListSpringPosition;
};

} // namespace Game
