#pragma once

#include "ui/core/windows/BaseWindow.h"
#include "widgets/Label.h"
#include "widgets/scroll/CenterOnChild.h"
#include "widgets/scroll/ScrollView.h"

namespace Game {

class ScrollWrapContent;
class TweenPosMark;

/// The arcade levels, a page of eight at a time. It is always shown over its frame, `LevelListProp`.
/// With "CheckContinueLevel" in its show data it offers to go on with an unfinished level.
class LevelListWindow final : public BaseWindow, public IWindowAnimation {
public:
    /// False, and nothing changes, if there is no such page.
    bool ShowPage(int pageIndex, bool tween);

    /// -1 for an unknown level.
    static int GetLevelPageIndex(int levelId);

    /// The page of the next level to pass.
    static int GetPlayerMaxPageIndex();

    void EnterAnimation(const ShowData& showData, Action onComplete) override;
    void ExitAnimation(Action onComplete) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnShow(const ShowData& showData) override;
    void OnAfterShow(const ShowData& /*showData*/) override { CheckCommontRemind(); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnAndroidBackDown() override;
    void OnResetWindow() override;

    int PageCount() const { return static_cast<int>(m_LevelIdsOnPages.size()); }
    void BuildPages();
    void ClearAllItems();
    void CreateItemsData();
    void RepositionItems();
    void TurnTo(int pageIndex);
    void SetCurrentPage(int pageIndex);
    void ShowPageData();
    void CheckPageBtn(int pageIndex);
    void SetPageButtonsAlpha(float alpha);
    Tween FadePageButtons(float from, float to);

    void CheckContinueLevel();
    void CheckCommontRemind();
    void OnFillItemData(const Ref<SceneObject>& pageObject, int index);
    void OnPageDoCenter(const Ref<SceneObject>& centered);
    void OnLevelScrollViewDragFinished();
    void OnLevelScrollViewWheel(int notches);

    Ref<ScrollView> m_LevelScrollView;
    Ref<ScrollWrapContent> m_PageWrapContent;
    Ref<CenterOnChild> m_PageCenterOn;
    std::vector<std::vector<int>> m_LevelIdsOnPages;
    Ref<TweenPosMark> m_TitleRoot;
    Ref<Label> m_LB_Title;
    Ref<Label> m_LB_Stars;
    Ref<Widget> m_BtnNext;
    Ref<Widget> m_BtnNextLock;
    Ref<Widget> m_BtnGotoNewest_Right;
    Ref<Widget> m_BtnGotoNewest_Left;
    Ref<Widget> m_BtnPrevious;
    int m_CurrentPageIndex = 0;
    Ref<SceneObject> m_CurrentCenterObject; ///< The page object last reported as centred.
};

} // namespace Game
