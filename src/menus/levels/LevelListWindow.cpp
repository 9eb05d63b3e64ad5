/*
 * Splits the level ids into pages of eight, shows them in a wrapping scroll view, and keeps the
 * title, star count and page buttons in step with the page in view. OnShow rebuilds the pages and
 * picks the opening one. Arrows, swipes and wheel turns go through ShowPage, while a centring
 * reported by the scroll view reaches SetCurrentPage directly. Both meet in m_CurrentPageIndex,
 * and m_CurrentCenterObject keeps a repeated centring from being handled twice.
 */
#include "menus/levels/LevelListWindow.h"

#include "data/DataInfoManager.h"
#include "data/GlobalData.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "match/GlobalPlayerListener.h"
#include "menus/levels/LevelListProp.h"
#include "menus/levels/LevelNumbers.h"
#include "menus/levels/LevelPage.h"
#include "menus/settings/CommentRemindWindow.h"
#include "ui/core/controls/UIHelper.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/scroll/ScrollWrapContent.h"
#include "ui/core/text/UITextTools.h"
#include "ui/core/windows/TweenMarks.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/scroll/SpringPanel.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int kWordContinueQuestion = 1;
constexpr int kWordLastStage = 2;
constexpr int kWordStage = 3;
constexpr int kWordCancel = 26;
constexpr int kWordContinue = 27;

// A fixed total: a last page with fewer levels is counted against 24 too.
constexpr int kStarsPerPage = 24;
constexpr float kPageSpringStrength = 20;
constexpr float kLastStageTipSeconds = 3;

/// A drag that ends with more momentum than this turns the page: a twentieth of half the design height.
constexpr float kSwipeMomentum = 0.05F * 540;

constexpr float kSlideSeconds = 0.5F;
constexpr float kSlideStagger = 0.25F;
constexpr float kContinuePromptDelay = 0.5F;
constexpr float kRatePromptDelay = 0.3F;

/// The levels for which the rate-us prompt has been shown, as a JSON array.
constexpr std::string_view kRemindedKey = "comment_remind";

} // namespace

UI_WINDOW(LevelListWindow, "UI/Prefabs/Panel_LevelList");

bool LevelListWindow::ShowPage(int pageIndex, bool tween) {
    if (pageIndex < 0 || pageIndex >= PageCount()) {
        return false;
    }
    // Pages lie side by side to the right, so the content moves left: page 2 with items 900 wide
    // sits at x = -1800.
    const Vec3 position(-static_cast<float>(pageIndex) * m_PageWrapContent->itemSize.x, 0, 0);
    if (tween) {
        SpringPanel::Begin(m_LevelScrollView->sceneObject(), position, kPageSpringStrength);
    } else {
        UIHelper::SetContentPos(m_LevelScrollView, position);
    }
    // The page in view no longer comes from the last centring, so the next one counts even on that object.
    m_CurrentCenterObject = nullptr;
    // The index changes now, not when the spring arrives, so a second turn during the slide counts
    // from the new page.
    SetCurrentPage(pageIndex);
    return true;
}

int LevelListWindow::GetLevelPageIndex(int levelId) {
    const std::vector<int>& ids = DataInfoManager::Instance()->GetAllLevelIds();
    const auto found = std::ranges::find(ids, levelId);
    // Positions 0 to 7 give page 0 and position 8 gives page 1. ShowPage refuses the -1 of an
    // unknown id, which OnShow uses to fall back.
    return found != ids.end() ? static_cast<int>(found - ids.begin()) / kLevelsPerPage : -1;
}

int LevelListWindow::GetPlayerMaxPageIndex() {
    const int passed = Player().PlayerPassLvMax();
    // With ids in an unbroken run, this is the id of the last level. After seven passed levels the
    // eighth is next, still on page 0; after the eighth, the ninth leads to page 1. Once the last
    // is passed, its own page is kept. An id outside the list gives -1, raised to 0.
    const int lastLevel = kLevelIdBase + DataInfoManager::Instance()->GetLevelCount();
    return std::max(0, GetLevelPageIndex(passed < lastLevel ? passed + 1 : passed));
}

// The title slides from 0 to 0.5 s and the page buttons fade in from 0.25 to 0.75 s. Completion is
// not tied to this sequence but to the fly-in of the current page, which lasts 1.05 s with eight
// buttons.
void LevelListWindow::EnterAnimation(const ShowData& /*showData*/, Action onComplete) {
    const Tween entrance = NewWindowSequence();
    m_TitleRoot->transform()->SetPosition(m_TitleRoot->start->Position());
    SetPageButtonsAlpha(0);
    // ExitAnimation leaves the panel at alpha 0, so it has to be made visible again here.
    m_LevelScrollView->ClipPanel()->SetAlpha(1);
    entrance.Insert(0, tween::Move(m_TitleRoot->transform(), m_TitleRoot->end->Position(), kSlideSeconds))
        .Insert(kSlideStagger, FadePageButtons(0, 1));

    Ref<LevelPage> current;
    m_PageWrapContent->ForeachItem([&](const Ref<SceneObject>& pageObject) {
        const auto page = pageObject->FindComponent<LevelPage>();
        // Each call overwrites current, so the walk has to stop at the match; returning false ends
        // it.
        current = page && pageObject->IsActive() && page->pageIndex == m_CurrentPageIndex ? page : nullptr;
        return !current;
    });
    if (!current) {
        onComplete();
        return;
    }
    // A page that is dragged away in mid-flight would be refilled while its buttons still move.
    m_LevelScrollView->SetEnabled(false);
    current->PlayShowTween([this, onComplete = std::move(onComplete)] {
        m_LevelScrollView->SetEnabled(true);
        onComplete();
    });
}

// The pages and their buttons fade first, from 0 to 0.5 s; the title leaves last, from 0.25 to
// 0.75 s, and its end completes the exit.
void LevelListWindow::ExitAnimation(Action onComplete) {
    NewWindowSequence()
        .Insert(0, tween::Alpha(m_LevelScrollView->ClipPanel(), 0, kSlideSeconds))
        .Insert(0, FadePageButtons(1, 0))
        .Insert(kSlideStagger,
                tween::Move(m_TitleRoot->transform(), m_TitleRoot->start->Position(), kSlideSeconds))
        .OnComplete(this, std::move(onComplete));
}

void LevelListWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Normal;
}

void LevelListWindow::OnInit() {
    m_LevelScrollView = Require<ScrollView>("ScrollBg/Scroll View");
    m_PageWrapContent = m_LevelScrollView->Require<ScrollWrapContent>("Pages");
    m_PageCenterOn = m_LevelScrollView->Require<CenterOnChild>("Pages");
    m_TitleRoot = Require<TweenPosMark>("Anchor_TopCenter/title");
    m_LB_Title = m_TitleRoot->Require<Label>("Label");
    m_LB_Stars = m_TitleRoot->Require<Label>("stars/Label");
    m_BtnNext = Require<Widget>("Anchor_Right/btn_next_page");
    m_BtnNextLock = Require<Widget>("Anchor_Right/next_page_lock");
    m_BtnGotoNewest_Right = Require<Widget>("Anchor_Right/btn_goto_newest_right");
    m_BtnGotoNewest_Left = Require<Widget>("Anchor_Left/btn_goto_newest_left");
    m_BtnPrevious = Require<Widget>("Anchor_Left/btn_pre_page");

    m_LevelScrollView->onDragFinished.Add(this, &LevelListWindow::OnLevelScrollViewDragFinished);
    m_LevelScrollView->onWheel.Add(this, &LevelListWindow::OnLevelScrollViewWheel);
    m_PageWrapContent->Require("PF_page")->SetActive(false);
    m_PageWrapContent->onItemShow = {this, &LevelListWindow::OnFillItemData};
    m_PageCenterOn->onCenter.Set(this, &LevelListWindow::OnPageDoCenter);
}

void LevelListWindow::OnShow(const ShowData& showData) {
    BuildPages();

    // After a first win the list opens where the next level is. Beyond the last level there is none.
    const int played = GlobalData::Get().last_played_levelId;
    // If the first win was on the eighth level of page 0, the id after it leads to page 1; a
    // replay stays on the page of the level played.
    const int wanted = played == GlobalPlayerListener::Get().newPassedLevelId ? played + 1 : played;
    if (!ShowPage(GetLevelPageIndex(wanted), false)) {
        ShowPage(GetPlayerMaxPageIndex(), false);
    }
    if (showData && showData->Get<bool>("CheckContinueLevel").value_or(false)) {
        CheckContinueLevel();
    }
}

void LevelListWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    const std::string& name = clicked->Name();
    if (name == "btn_next_page") {
        TurnTo(m_CurrentPageIndex + 1);
    } else if (name == "btn_pre_page") {
        TurnTo(m_CurrentPageIndex - 1);
    } else if (name == "btn_goto_newest_right" || name == "btn_goto_newest_left") {
        TurnTo(GetPlayerMaxPageIndex());
    } else if (name == "next_page_lock") {
        MessageTips::Show(LocalizationManager::GetWordMsgByID(kWordLastStage), MessageTipStyle::BottomRight,
                          kLastStageTipSeconds);
    }
}

// The back key is handed to the frame, so its lock test applies and both windows leave together.
// Without a frame nothing happens.
void LevelListWindow::OnAndroidBackDown() {
    if (const auto frame = UIManager::Instance()->GetWindow<LevelListProp>(false, false)) {
        frame->BackToLobby();
    }
}

void LevelListWindow::OnResetWindow() {
    BuildPages();
    ShowPage(0, true);
}

// The order matters: the old items go first, then the ids and maxNum are set, and the wrap content
// is reset last, when it can use the new count.
void LevelListWindow::BuildPages() {
    ClearAllItems();
    CreateItemsData();
    RepositionItems();
}

void LevelListWindow::ClearAllItems() {
    m_PageWrapContent->RemoveAllItem();
    m_LevelIdsOnPages.clear();
    m_LevelScrollView->ResetPosition();
}

void LevelListWindow::CreateItemsData() {
    for (const int id : DataInfoManager::Instance()->GetAllLevelIds()) {
        // The empty test comes first because back() on an empty vector is undefined. Twenty levels
        // make pages of 8, 8 and 4.
        if (m_LevelIdsOnPages.empty() || m_LevelIdsOnPages.back().size() == kLevelsPerPage) {
            m_LevelIdsOnPages.emplace_back();
        }
        m_LevelIdsOnPages.back().push_back(id);
    }
    m_PageWrapContent->maxNum = PageCount();
}

void LevelListWindow::RepositionItems() {
    m_PageWrapContent->Reset(false);
    m_LevelScrollView->ResetPosition();
}

void LevelListWindow::TurnTo(int pageIndex) {
    SoundHelper::SwitchPage();
    ShowPage(pageIndex, true);
}

void LevelListWindow::SetCurrentPage(int pageIndex) {
    // Stored before the calls below, since ShowPageData reads the member.
    m_CurrentPageIndex = pageIndex;
    ShowPageData();
    CheckPageBtn(pageIndex);
}

void LevelListWindow::ShowPageData() {
    int stars = 0;
    // A page object that was never filled carries index -1, and an empty level list has no page 0;
    // the sum then stays 0.
    if (m_CurrentPageIndex >= 0 && m_CurrentPageIndex < PageCount()) {
        for (const int id : m_LevelIdsOnPages[m_CurrentPageIndex]) {
            stars += StarsEarned(id);
        }
    }
    const std::string all = std::to_string(kStarsPerPage);
    LocalizationAgent::Of(m_LB_Title)->SetText(kWordStage, {std::to_string(m_CurrentPageIndex + 1)});
    m_LB_Stars->SetText(fmt::format(
        "{}/{}", stars, stars < kStarsPerPage ? all : UITextTools::AddColorSymbol(all, UITextTools::kGreen)));
}

// With five pages and the newest at index 2, index 1 shows the jump to the right, index 2 neither
// jump, and index 4 the jump to the left, with the lock in place of the next button.
void LevelListWindow::CheckPageBtn(int pageIndex) {
    const int newest = GetPlayerMaxPageIndex();
    const bool isLast = pageIndex + 1 == PageCount();
    m_BtnPrevious->sceneObject()->SetActive(pageIndex != 0);
    m_BtnNext->sceneObject()->SetActive(!isLast);
    m_BtnNextLock->sceneObject()->SetActive(isLast);
    m_BtnGotoNewest_Right->sceneObject()->SetActive(pageIndex < newest);
    m_BtnGotoNewest_Left->sceneObject()->SetActive(pageIndex > newest);
}

void LevelListWindow::SetPageButtonsAlpha(float alpha) {
    for (const auto& button :
         {m_BtnNext, m_BtnNextLock, m_BtnGotoNewest_Right, m_BtnGotoNewest_Left, m_BtnPrevious}) {
        button->SetAlpha(alpha);
    }
}

Tween LevelListWindow::FadePageButtons(float from, float to) {
    return tween::Value(this, from, to, kSlideSeconds, [this](float alpha) { SetPageButtonsAlpha(alpha); });
}

void LevelListWindow::CheckContinueLevel() {
    const std::optional<LevelInfo> level = GameHelper::CheckContinueLevel();
    if (!level || level->id == kFirstLevelId) {
        return;
    }
    // The level is copied into the callbacks, as the local optional is gone when the delay ends.
    DelayDoAction(kContinuePromptDelay, true, [level = *level] {
        MessageBox::Show({.content = LocalizationManager::GetWordMsgByID(kWordContinueQuestion),
                          .okText = LocalizationManager::GetWordMsgByID(kWordContinue),
                          .cancelText = LocalizationManager::GetWordMsgByID(kWordCancel),
                          .onOkClick = [level] { GameHelper::EnterLevel(level); },
                          .onCancelClick = [] {}});
    });
}

void LevelListWindow::CheckCommontRemind() {
    constexpr int kLevel = GlobalData::comment_remaind_levelId;
    if (GlobalData::Get().last_passed_levelId < kLevel) {
        return;
    }
    const std::string text = Preferences::GetString(kRemindedKey);
    std::optional<Json> reminded = text.empty() ? Json(Json::Array()) : Json::TryParse(text);
    // Only a list of level ids is a record; anything else is left alone and asks nothing.
    const auto isLevelId = [](const Json& id) { return id.Get<int>().has_value(); };
    // The tests rely on their order: the items are read once the value is known to be an array,
    // and compared once they are known to be ints.
    if (!reminded || !reminded->IsArray() || !std::ranges::all_of(reminded->Items(), isLevelId) ||
        std::ranges::any_of(reminded->Items(), [&](const Json& id) { return id.Get<int>() == kLevel; })) {
        return;
    }
    DelayDoAction(kRatePromptDelay, true, [] { UIManager::Instance()->ShowWindow<CommentRemindWindow>(); });
    // The level is recorded as soon as the prompt is scheduled, whatever the player answers, so
    // later shows do not ask again.
    reminded->Append(kLevel);
    Preferences::SetString(kRemindedKey, reminded->Dump());
    Preferences::Save();
}

void LevelListWindow::OnFillItemData(const Ref<SceneObject>& pageObject, int index) {
    if (const auto page = pageObject->FindComponent<LevelPage>(); page && index >= 0 && index < PageCount()) {
        if (pageObject == m_CurrentCenterObject && page->pageIndex != index) {
            m_CurrentCenterObject = nullptr; // It shows another page now, which a centring on it must show.
        }
        page->pageIndex = index;
        page->InitLevelItems(m_LevelIdsOnPages[index]);
    }
}

void LevelListWindow::OnPageDoCenter(const Ref<SceneObject>& centered) {
    if (centered == m_CurrentCenterObject) {
        return;
    }
    if (const auto page = centered ? centered->FindComponent<LevelPage>() : nullptr) {
        SetCurrentPage(page->pageIndex);
    }
    // A null centring is remembered too and leaves the current page as it was.
    m_CurrentCenterObject = centered;
}

void LevelListWindow::OnLevelScrollViewDragFinished() {
    const float momentum = m_LevelScrollView->currentMomentum.x;
    // The limit is 0.05 * 540 = 27. At 27 or below, to either side, the view goes back to centring
    // on a page.
    if (std::abs(momentum) <= kSwipeMomentum) {
        m_PageCenterOn->Recenter();
        return;
    }
    // A swipe past the first or the last page turns nothing; the view springs back into its bounds.
    m_LevelScrollView->currentMomentum = Vec3(0);
    // Negative momentum means the content moves left, which brings in the next page.
    ShowPage(m_CurrentPageIndex + (momentum < 0 ? 1 : -1), true);
}

// One notch of the mouse wheel turns one page, as a swipe does, up to the first or the last page.
void LevelListWindow::OnLevelScrollViewWheel(int notches) {
    // With 3 notches at index 1 of three pages, the first step shows index 2 and the second is
    // refused, which ends the loop. With 0 notches step is -1, but the loop ends before it turns a
    // page.
    const int step = notches > 0 ? 1 : -1;
    for (int turned = 0; turned != notches && ShowPage(m_CurrentPageIndex + step, true); turned += step) {
    }
}

} // namespace Game
