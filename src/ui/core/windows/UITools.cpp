/*
 * Finds objects in a window's tree, orders its panels by depth and builds the mask behind it. The
 * panel functions all rest on `GetSortedPanel`, and the mask is placed under the lowest panel it
 * yields. Searching by name is also what keeps a second call from building a second mask.
 */
#include "ui/core/windows/UITools.h"

#include "framework/util/GameUtil.h"
#include "widgets/Anchor.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/UIRoot.h"

namespace Game::UITools {
namespace {

constexpr std::string_view kMaskHolderName = "_WindowBg";
constexpr std::string_view kMaskName = "_WindowBgCollider";
constexpr int kMaskDepth = -10;

Ref<SceneObject> FindOrCreateMaskHolder(const Ref<SceneObject>& window) {
    if (Ref<SceneObject> holder = FindDeepChild(window, kMaskHolderName)) {
        return holder;
    }
    // The lowest panel is chosen so that the mask does not cover the window's other panels; a
    // window without panels holds the mask itself.
    const Ref<SceneObject> lowestPanel = GetPanelDepthMaxMin(window, false);
    return SceneObject::Create(std::string(kMaskHolderName), lowestPanel ? lowestPanel : window);
}

} // namespace

Ref<SceneObject> FindUIRoot(const Ref<SceneObject>& object) {
    const Ref<UIRoot> root = object ? object->FindComponentInParent<UIRoot>() : nullptr;
    return root ? root->sceneObject() : nullptr;
}

Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& object, std::string_view childName) {
    if (!object || childName.empty()) {
        return nullptr;
    }
    if (Ref<SceneObject> direct = object->Find(childName)) {
        return direct;
    }
    // From here the search goes down one branch at a time, so the nearest match need not win: with
    // children A and B, a match under A/C is returned before one directly under B.
    for (const auto& child : object->Children()) {
        if (Ref<SceneObject> deeper = FindDeepChild(child.get(), childName)) {
            return deeper;
        }
    }
    return nullptr;
}

void AddChildToTarget(const Ref<SceneObject>& parent, const Ref<SceneObject>& child, bool resetPosition,
                      bool setLayerFromParent) {
    if (!parent || !child) {
        return;
    }
    // The parent comes first, because the local values reset below are relative to it.
    child->SetParent(parent);
    if (resetPosition) {
        child->SetLocalPosition(Vec3(0));
        child->SetLocalRotation(kNoRotation);
        child->SetLocalScale(Vec3(1));
    }
    if (setLayerFromParent) {
        SetLayer(child, parent->Layer());
    }
}

void SetLayer(const Ref<SceneObject>& object, int layer) {
    GameUtil::SetLayerDeep(object, layer);
}

void SetLayer(const Ref<SceneObject>& object, std::string_view layerName) {
    GameUtil::SetLayerDeep(object, layerName);
}

std::vector<Ref<Panel>> GetSortedPanel(const Ref<SceneObject>& object, bool includeInactive) {
    if (!object) {
        return {};
    }
    std::vector<Ref<Panel>> panels =
        object->FindComponentsInChildren<Panel>(includeInactive ? Inactive::Include : Inactive::Skip);
    // Stable, so panels of equal depth stay in the order in which they were found, and renumbering
    // does not shuffle them.
    std::ranges::stable_sort(panels, {}, [](const Ref<Panel>& panel) { return panel->Depth(); });
    return panels;
}

Ref<SceneObject> GetPanelDepthMaxMin(const Ref<SceneObject>& object, bool isMax, bool includeInactive) {
    const std::vector<Ref<Panel>> panels = GetSortedPanel(object, includeInactive);
    // Among equal depths the minimum is the first panel found and the maximum the last.
    return panels.empty() ? nullptr : (isMax ? panels.back() : panels.front())->sceneObject();
}

int GetTargetMaxPanelDepth(const Ref<SceneObject>& object, bool includeInactive) {
    const std::vector<Ref<Panel>> panels = GetSortedPanel(object, includeInactive);
    return panels.empty() ? -1 : panels.back()->Depth();
}

void SetTargetMinPanelDepth(const Ref<SceneObject>& object, int firstDepth) {
    int depth = firstDepth;
    // The list is sorted before any depth changes, so the new numbers cannot disturb the loop.
    // Gaps and ties vanish: depths 5, 5 and 9 with a `firstDepth` of 300 become 300, 301 and 302.
    for (const Ref<Panel>& panel : GetSortedPanel(object, true)) {
        panel->SetDepth(depth++);
    }
}

Ref<SceneObject> AddBgColliderToTarget(const Ref<SceneObject>& object, const Atlas* atlas,
                                       std::string_view spriteName, bool isTransparent, bool& isNew,
                                       float alpha) {
    // Cleared first, so that each early return reports that nothing was made.
    isNew = false;
    if (!FindUIRoot(object) || (!isTransparent && (atlas == nullptr || spriteName.empty()))) {
        return nullptr;
    }
    const Ref<SceneObject> holder = FindOrCreateMaskHolder(object);
    if (Ref<SceneObject> existing = FindDeepChild(holder, kMaskName)) {
        // Returned unchanged: the sprite, transparency and alpha of this call apply only to a new
        // mask.
        return existing;
    }

    Ref<SceneObject> mask = SceneObject::Create(std::string(kMaskName), holder);
    if (isTransparent) {
        // Without a sprite, a plain widget is still needed to carry the depth and alpha set below.
        mask->AddComponent<Widget>();
    } else {
        mask->AddComponent<Sprite>()->SetSprite(atlas, spriteName);
    }
    const Ref<Widget> widget = mask->Require<Widget>();
    widget->SetDepth(kMaskDepth);
    widget->SetAlpha(alpha);
    Anchor::FillScreen(mask);
    mask->AddComponent<HitBox>();
    isNew = true;
    return mask;
}

} // namespace Game::UITools
