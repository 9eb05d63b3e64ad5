#include "ui/core/windows/BaseUIManager.h"

#include "engine/render/Atlas.h"
#include "framework/resources/ResourceManager.h"
#include "ui/core/windows/UITools.h"

#include <algorithm>

namespace Game {
namespace {

Ref<BaseWindow> FindByClass(const std::vector<Ref<BaseWindow>>& windows, const std::type_info& type) {
    for (const Ref<BaseWindow>& window : windows) {
        if (const BaseWindow* alive = window.Get(); alive != nullptr && typeid(*alive) == type) {
            return window;
        }
    }
    return nullptr;
}

void Insert(std::vector<Ref<BaseWindow>>& windows, const Ref<BaseWindow>& window) {
    const auto freeSlot = std::ranges::find_if(windows, [](const Ref<BaseWindow>& slot) { return !slot; });
    (freeSlot != windows.end() ? *freeSlot : windows.emplace_back()) = window;
}

void Remove(std::vector<Ref<BaseWindow>>& windows, const BaseWindow* window) {
    std::ranges::replace_if(
        windows, [window](const Ref<BaseWindow>& slot) { return slot == window; }, nullptr);
}

void CallIfSet(const Action& action) {
    if (action) {
        action();
    }
}

} // namespace

Ref<BaseWindow> BaseUIManager::ShowWindow(const WindowClass& windowClass, bool animate, Action onComplete,
                                          const ShowData& showData) {
    if (IsBusy(windowClass.type)) {
        return FindWindow(windowClass.type);
    }
    Ref<BaseWindow> window = PrepareToShow(windowClass);
    if (!window) {
        return nullptr;
    }
    window->BeforeShow(showData);
    window->sceneObject()->SetActive(true);
    window->OnShow(showData);

    const Ref<IWindowAnimation> animation = animate ? window.As<IWindowAnimation>() : nullptr;
    if (animation) {
        animation->EnterAnimation(showData, WhileAlive(window, [window, showData, onComplete] {
                                      window->AfterShow(showData);
                                      CallIfSet(onComplete);
                                  }));
    } else {
        window->AfterShow(showData);
    }
    // One of the hooks may have destroyed the window.
    if (FindWindow(windowClass.type) == window) {
        Insert(m_ShownWindows, window);
    }
    if (!animation) {
        CallIfSet(onComplete);
    }
    onWindowShow(window);
    return window;
}

void BaseUIManager::HideWindow(const Ref<BaseWindow>& window, bool animate) {
    if (const BaseWindow* alive = window.Get()) {
        HideWindow(typeid(*alive), animate, nullptr);
    }
}

void BaseUIManager::HideWindow(const Ref<BaseWindow>& window, Action onComplete) {
    if (const BaseWindow* alive = window.Get()) {
        HideWindow(typeid(*alive), true, onComplete);
    }
}

void BaseUIManager::HideWindow(const std::type_info& type, bool animate, const Action& onComplete) {
    const Ref<BaseWindow> window = FindByClass(m_ShownWindows, type);
    if (!window || window->IsLock()) {
        return;
    }
    window->BeforeHide();
    Remove(m_ShownWindows, window.Get());

    const Action finish = WhileAlive(window, [window, onComplete] {
        window->OnHide();
        window->sceneObject()->SetActive(false);
        window->AfterHide();
        CallIfSet(onComplete);
    });
    if (const Ref<IWindowAnimation> animation = window.As<IWindowAnimation>(); animation && animate) {
        animation->ExitAnimation(finish);
    } else {
        finish();
    }
    onWindowHide(window);
}

void BaseUIManager::HideAllWindow(bool includeFixed) {
    for (const Ref<BaseWindow>& window : GetAllShownWindows()) {
        if (includeFixed || window->WindowProperty().windowType != UIWindowType::Fixed) {
            Remove(m_ShownWindows, window.Get());
            window->BeforeHide();
            window->sceneObject()->SetActive(false);
            window->AfterHide();
        }
    }
}

void BaseUIManager::DestroyWindow(const Ref<BaseWindow>& window) {
    if (const BaseWindow* alive = window.Get()) {
        DestroyWindow(typeid(*alive));
    }
}

void BaseUIManager::DestroyWindow(const std::type_info& type) {
    if (const Ref<BaseWindow> window = FindWindow(type)) {
        Discard({window});
    } else {
        Log::Info("the window is not exist, can't destroy it! window = {0}", TypeName(type));
    }
}

void BaseUIManager::DestroyAllWindow() {
    Windows doomed = m_AllWindows;
    std::erase_if(doomed, [](const Ref<BaseWindow>& window) {
        return !window || window->WindowProperty().dontDestroy;
    });
    Discard(doomed);
}

void BaseUIManager::Discard(const Windows& windows) {
    for (const Ref<BaseWindow>& window : windows) {
        Remove(m_ShownWindows, window.Get());
        Remove(m_AllWindows, window.Get());
    }
    for (const Ref<BaseWindow>& window : windows) {
        onWindowDestroy(window);
        // Out of its layer at once, so that it does not count for the depth of the next window.
        window->sceneObject()->SetParent(nullptr);
        window->sceneObject()->SetActive(false);
        Destroy(window->sceneObject());
    }
}

std::vector<Ref<BaseWindow>> BaseUIManager::GetAllShownWindows() const {
    Windows shown = m_ShownWindows;
    std::erase_if(shown, [](const Ref<BaseWindow>& slot) { return !slot; });
    return shown;
}

Ref<BaseWindow> BaseUIManager::GetCurrentTopWindow() const {
    Ref<BaseWindow> top;
    for (const Ref<BaseWindow>& window : m_ShownWindows) {
        if (window && (!top || window->MinPanelDepth() > top->MinPanelDepth())) {
            top = window;
        }
    }
    return top;
}

Ref<SceneObject> BaseUIManager::LoadPrefab(std::string_view path) {
    return ResourceManager::Instance()->Load<SceneObject>(path);
}

Ref<BaseWindow> BaseUIManager::FindWindow(const std::type_info& type) const {
    return FindByClass(m_AllWindows, type);
}

bool BaseUIManager::IsInShownSet(const std::type_info& type) const {
    return static_cast<bool>(FindByClass(m_ShownWindows, type));
}

Ref<BaseWindow> BaseUIManager::GetWindow(const WindowClass& windowClass, bool autoCreateIfNotExist,
                                         bool autoShowIfNotShown) {
    const Ref<BaseWindow> window = FindWindow(windowClass.type);
    const bool show = window ? autoShowIfNotShown && !window->IsShown() : autoCreateIfNotExist;
    return show ? ShowWindow(windowClass) : window;
}

void BaseUIManager::PreLoadWindow(const WindowClass& windowClass) {
    if (IsBusy(windowClass.type)) {
        return;
    }
    if (const Ref<BaseWindow> window = PrepareToShow(windowClass)) {
        window->sceneObject()->SetActive(false);
    }
}

void BaseUIManager::ResetWindow(const std::type_info& type) {
    if (const Ref<BaseWindow> window = FindWindow(type)) {
        window->ResetWindow();
    } else {
        Log::Info("the window is not exist, can't reset it! window = {0}", TypeName(type));
    }
}

void BaseUIManager::PassKeysToTopWindow() const {
    if (const Ref<BaseWindow> top = GetCurrentTopWindow()) {
        top->InputKeyUpdate();
    }
}

bool BaseUIManager::IsBusy(const std::type_info& type) const {
    const Ref<BaseWindow> window = FindWindow(type);
    return window && (window->IsLock() || IsInShownSet(type));
}

Ref<BaseWindow> BaseUIManager::PrepareToShow(const WindowClass& windowClass) {
    Ref<BaseWindow> window = FindWindow(windowClass.type);
    if (!window) {
        window = CreateWindow(windowClass);
    }
    if (!window) {
        Log::Error("CreateWindow() failed! window = {0}", windowClass.Name());
        return nullptr;
    }
    AssignDepth(*window);
    AddColliderBgForWindow(*window);
    return window;
}

Ref<BaseWindow> BaseUIManager::CreateWindow(const WindowClass& windowClass) {
    const std::optional<std::string> path =
        UIResPathAttribute::GetResourcePathFromAttribute(windowClass.type);
    if (!path) {
        Log::Error("can't get windowPrefabPath from Attribute! windowId = {0}", windowClass.Name());
    }
    const Ref<SceneObject> object = Instantiate(LoadPrefab(path.value_or("")));
    if (!object) {
        Log::Error("Loaded window prefab is null! window = {0}, prefabPath = {1}", windowClass.Name(),
                   path.value_or(""));
        return nullptr;
    }

    const Ref<BaseWindow> window = object->Adopt(windowClass.create());
    window->Bind(object);
    window->Init();
    UITools::AddChildToTarget(GetTargetWindowRoot(window->WindowProperty().windowType), object, true);
    Insert(m_AllWindows, window);
    window->OnInitEnd();
    for (const Ref<IWindowInit>& component : object->FindComponentsInChildren<IWindowInit>()) {
        component->OnWindowInitEnd();
    }
    return window;
}

void BaseUIManager::AssignDepth(BaseWindow& window) {
    const UIWindowType layer = window.WindowProperty().windowType;
    const Ref<SceneObject> layerRoot = GetTargetWindowRoot(layer);
    if (!layerRoot) {
        return;
    }
    const int depth =
        std::max(UITools::GetTargetMaxPanelDepth(layerRoot, false) + 1, GetTargetWindowBaseDepth(layer));
    if (depth != window.m_MinPanelDepth) {
        UITools::SetTargetMinPanelDepth(window.sceneObject(), depth);
        window.m_MinPanelDepth = depth;
    }
}

void BaseUIManager::AddColliderBgForWindow(BaseWindow& window) {
    const UIWindowProperty& property = window.WindowProperty();
    if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) {
        return;
    }
    const bool isTransparent = property.bgMaskMode == UIWindowBgMaskMode::Normal;
    if (m_MaskAtlas == nullptr) {
        m_MaskAtlas = Atlas::Load(UIResourceDefine::bgMaskAtlasPath);
    }
    const Atlas* atlas = m_MaskAtlas;
    if (atlas == nullptr && !isTransparent) {
        Log::Error("AddColliderBgForWindow() : maskAtlasGo = null! window = {0}", window.ClassName());
    }
    bool isNew = false;
    const Ref<SceneObject> mask =
        UITools::AddBgColliderToTarget(window.sceneObject(), atlas, UIResourceDefine::bgMaskSpriteName,
                                       isTransparent, isNew, property.bgMaskAlpha);
    if (!mask) {
        Log::Error("AddColliderBgForWindow() failed! window = {0}", window.ClassName());
    } else if (isNew) {
        window.AfterAddBgMask(mask);
    }
}

void BaseUIManager::ForgetWindows() {
    m_AllWindows.clear();
    m_ShownWindows.clear();
    m_MaskAtlas = nullptr;
}

} // namespace Game
