/*
 * Fills a grid with one clickable cell per portrait id when the component is created, then folds
 * that grid open and shut. Both directions drive a single openness value, which sets the mask's
 * alpha and the scale of the list. Show and Hide share one tween and one flag, so either can
 * interrupt the other. A click on a cell stores its portrait id through PlayerPropertyHelper and
 * folds the grid, while a click on the mask only folds it.
 */
#include "menus/lobby/PortraitSelection.h"

#include "data/player/PlayerPropertyHelper.h"
#include "framework/sound/SoundHelper.h"
#include "menus/ItemList.h"
#include "widgets/input/EventListener.h"

#include <algorithm>

namespace Game {
namespace {

constexpr float kUnfoldSeconds = 0.15F;
constexpr float kMaskAlpha = 0.6F;
constexpr float kBottomPadding = 36;

} // namespace

void PortraitSelection::Show() {
    // The flag flips before anything else, so a second Show on an open grid neither restarts the
    // tween nor repeats the sound.
    if (std::exchange(m_IsShow, true)) {
        return;
    }
    m_Tween.Kill();
    sceneObject()->SetActive(true);
    SetOpenness(0);
    m_Tween = tween::Progress(this, kUnfoldSeconds, [this](float t) { SetOpenness(t); });
    SoundHelper::OpenWindow();
}

void PortraitSelection::Hide() {
    if (!std::exchange(m_IsShow, false)) {
        return;
    }
    m_Tween.Kill();
    // Folding starts at the scale reached so far: a Hide at openness 0.4 shrinks from 0.4 instead
    // of jumping to 1 first.
    const float from = m_BgItems->transform()->LocalScale().x;
    m_Tween = tween::Value(this, from, 0.0F, kUnfoldSeconds, [this](float openness) {
                  SetOpenness(openness);
              }).OnComplete(this, [this] { sceneObject()->SetActive(false); });
    SoundHelper::CloseWindow();
}

void PortraitSelection::OnCreated() {
    m_BgMask = Require<Widget>("bg_mask");
    m_BgItems = Require<Widget>("bg_items");
    m_ItemHolder = Require("bg_items/Items");
    m_Grid = m_ItemHolder->Require<Grid>();
    m_ItemPF = m_ItemHolder->Require("PF_Item");
    m_ItemPF->SetActive(false);
    EventListener::Get(m_BgMask->sceneObject())->onClick.Set(this, &PortraitSelection::OnBgMaskClick);
    InitItems();
}

void PortraitSelection::InitItems() {
    RemoveAllItems();
    CreateItems(PlayerPropertyHelper::SP_PORTRAITS_ID);
    // Order matters: the size below is worked out from the position that the grid gives to the
    // last cell.
    RepositionItems();
    ReCalculateBgSize();
}

void PortraitSelection::RemoveAllItems() {
    for (const PortraitInfo& info : m_PortraitList) {
        RemoveItem(info.go);
    }
    m_PortraitList.clear();
}

void PortraitSelection::CreateItems(std::span<const std::string_view> ids) {
    for (const std::string_view id : ids) {
        const Ref<SceneObject> cell = AddItem(m_ItemPF);
        cell->SetName(fmt::format("portrait_{}", id));
        m_PortraitList.push_back(
            {cell, cell->Require<Sprite>(), cell->Require<Sprite>("portrait"), std::string(id)});
        m_PortraitList.back().portrait->SetSpriteName(PlayerPropertyHelper::PortraitID_To_SpriteName(id));
        EventListener::Get(cell)->onClick.Set(this, &PortraitSelection::OnItemClick);
    }
}

// Fits the background to the last cell. Positions below the origin are negative, hence the
// subtractions: a cell 100 high at y -220 in a holder at y -30 reaches 350, and the padding makes
// it 386.
void PortraitSelection::ReCalculateBgSize() {
    if (m_PortraitList.empty()) {
        return;
    }
    const PortraitInfo& last = m_PortraitList.back();
    const float reach =
        last.portraitBg->Height() - last.go->LocalPosition().y - m_ItemHolder->LocalPosition().y;
    m_BgItems->SetHeight(static_cast<float>(RoundToInt(reach)) + kBottomPadding);
}

void PortraitSelection::OnItemClick(const Ref<SceneObject>& cell) {
    const auto info = std::ranges::find(m_PortraitList, cell, &PortraitInfo::go);
    if (info != m_PortraitList.end()) {
        PlayerPropertyHelper::SetPlayerPortraitID(info->portraitID);
        Hide();
    }
}

void PortraitSelection::SetOpenness(float openness) {
    m_BgMask->SetAlpha(kMaskAlpha * openness);
    m_BgItems->transform()->SetLocalScale(Vec3(openness));
}

} // namespace Game
