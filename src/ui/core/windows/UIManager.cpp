/*
 * Secures the one interface root and tells the base manager where a window belongs: the parent
 * object of its layer and the depth at which the layer starts. `OnInit` must fill the layer table
 * first, since both lookups read it; the layer objects themselves are made on first request.
 */
#include "ui/core/windows/UIManager.h"

#include "widgets/UIRoot.h"

namespace Game {
namespace {

constexpr std::string_view kRootName = "UI Root";

} // namespace

void UIManager::OnInit() {
    const Ref<SceneObject> root = FindOrCreateUIRoot();
    if (!root) {
        throw std::runtime_error("UIManager : Can not find UIRoot!");
    }
    // The layer objects hang under this root, so they outlive a scene change with it.
    root->KeepAcrossScenes();
    m_uiRoot = root->Require<UIRoot>();

    using enum UIWindowType;
    m_WindowRootDic = {{Bottom, {"Bottom"}},   {Fixed, {"Fixed"}}, {Normal, {"Normal"}},
                       {Normal2, {"Normal2"}}, {Popup, {"Popup"}}, {Popup2, {"Popup2"}},
                       {Top, {"Top"}},         {Top2, {"Top2"}}};
}

void UIManager::OnDestroyed() {
    BoundSingleton::OnDestroyed();
    ForgetWindows();
    m_WindowRootDic.clear();
}

Ref<SceneObject> UIManager::FindOrCreateUIRoot() {
    if (Ref<SceneObject> named = FindSceneObject(kRootName)) {
        return named;
    }
    for (const Ref<UIRoot>& root : FindObjectsOfType<UIRoot>()) {
        // Roots with an excluded tag are passed over; while that list is empty, the first root
        // found is taken.
        if (std::ranges::count(UIResourceDefine::excludeTagsForUIRoot, root->sceneObject()->Tag()) == 0) {
            return root->sceneObject();
        }
    }
    Ref<SceneObject> made = Instantiate(LoadPrefab(UIResourceDefine::uiRootPrefabPath));
    if (made) {
        // With this name the search at the top finds the same root next time.
        made->SetName(std::string(kRootName));
    }
    return made;
}

Ref<SceneObject> UIManager::GetTargetWindowRoot(UIWindowType layer) {
    const auto found = m_WindowRootDic.find(layer);
    if (found == m_WindowRootDic.end()) {
        return nullptr;
    }
    // A reference, so that the object made below is stored in the table and reused.
    WindowRootInfo& info = found->second;
    if (!info.root) {
        info.root = SceneObject::Create(fmt::format("{}Root", info.layerName), m_uiRoot->sceneObject());
    }
    return info.root;
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType layer) const {
    // The enum value is itself the depth, so `Popup` gives 300; an unlisted layer gives 1.
    return m_WindowRootDic.contains(layer) ? static_cast<int>(layer) : 1;
}

} // namespace Game
