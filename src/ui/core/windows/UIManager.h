#pragma once

#include "framework/Singleton.h"
#include "ui/core/windows/BaseUIManager.h"

namespace widgets {
class UIRoot;
} // namespace widgets

namespace Game {

/// The window manager. It owns the interface's root and one object under it for each layer.
///
///     UIManager::Instance()->ShowWindow<GameWinWindow>(UIWindowContextData().With("info", info));
class UIManager final : public BoundSingleton<UIManager>, public BaseUIManager {
public:
    using BaseUIManager::DestroyWindow;
    using BaseUIManager::HideWindow;
    using BaseUIManager::ShowWindow;

    template <class T>
    Ref<T> ShowWindow(const ShowData& showData = {}) {
        return ShowWindow<T>(true, showData);
    }

    template <class T>
    Ref<T> ShowWindow(bool animate, const ShowData& showData = {}) {
        return ShowWindow(WindowClass::Of<T>(), animate, nullptr, showData).template As<T>();
    }

    template <class T>
    Ref<T> ShowWindow(Action onComplete, const ShowData& showData = {}) {
        return ShowWindow(WindowClass::Of<T>(), true, std::move(onComplete), showData).template As<T>();
    }

    /// After `delay` seconds of game time.
    template <class T>
    void ShowWindowDelay(float delay, const ShowData& showData = {}) {
        CallAfter(this, Seconds(std::max(0.0F, delay)), [this, showData] { ShowWindow<T>(showData); });
    }

    template <class T>
    void HideWindow(bool animate = true) {
        HideWindow(typeid(T), animate, nullptr);
    }

    template <class T>
    void HideWindow(Action onComplete) {
        HideWindow(typeid(T), true, onComplete);
    }

    /// For callers that must not create the manager.
    template <class T>
    static void HideIfPresent(bool animate = true) {
        if (const Ref<UIManager> manager = InstanceNotAutoCreate()) {
            manager->HideWindow<T>(animate);
        }
    }

    /// False while a request to show the window would be dropped.
    template <class T>
    bool CanShowWindow() const {
        return !IsBusy(typeid(T));
    }

    /// Note that by default a hidden window is shown, and that a window which is created is always shown.
    template <class T>
    Ref<T> GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = true) {
        return BaseUIManager::GetWindow(WindowClass::Of<T>(), autoCreateIfNotExist, autoShowIfNotShown)
            .template As<T>();
    }

    template <class T>
    bool IsWindowShown() const {
        return IsInShownSet(typeid(T));
    }

    /// Creates the window without showing it.
    template <class T>
    void PreLoadWindow() {
        BaseUIManager::PreLoadWindow(WindowClass::Of<T>());
    }

    template <class T>
    void ResetWindow() {
        BaseUIManager::ResetWindow(typeid(T));
    }

    template <class T>
    void DestroyWindow() {
        DestroyWindow(typeid(T));
    }

    const Ref<UIRoot>& Root() const { return m_uiRoot; }

    void OnCreated() override { sceneObject()->KeepAcrossScenes(); }
    void OnFrame() override { PassKeysToTopWindow(); }
    void OnDestroyed() override;

private:
    struct WindowRootInfo {
        std::string_view layerName;
        Ref<SceneObject> root; ///< Null until a window needs it.
    };

    void OnInit() override;
    Ref<SceneObject> FindOrCreateUIRoot();
    Ref<SceneObject> GetTargetWindowRoot(UIWindowType layer) override;
    int GetTargetWindowBaseDepth(UIWindowType layer) const override;

    Ref<UIRoot> m_uiRoot;
    std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};

} // namespace Game
