#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace engine {
class Atlas;
} // namespace engine

namespace Game {

/// Creates, stacks, shows, hides and destroys windows by class. A request is dropped while its window is
/// locked, and when the window already is as asked; the callback of a dropped request never runs.
class BaseUIManager {
public:
    virtual ~BaseUIManager() = default;

    /// Null, with an error logged, if the window cannot be created.
    Ref<BaseWindow> ShowWindow(const WindowClass& windowClass, bool animate = true,
                               Action onComplete = nullptr, const ShowData& showData = {});

    void HideWindow(const Ref<BaseWindow>& window, bool animate = true);
    void HideWindow(const Ref<BaseWindow>& window, Action onComplete);

    /// At once, without `OnHide` and without an event.
    void HideAllWindow(bool includeFixed = false);

    /// No hide hook runs. The object goes at the end of the frame.
    void DestroyWindow(const Ref<BaseWindow>& window);

    /// Spares the windows that are declared to survive.
    void DestroyAllWindow();

    /// A window counts as shown during its entrance, but not during its exit.
    std::vector<Ref<BaseWindow>> GetAllShownWindows() const;

    /// The shown window that starts at the greatest depth; it gets the keys.
    Ref<BaseWindow> GetCurrentTopWindow() const;

    /// The first two are raised as the animation starts.
    Event<const Ref<BaseWindow>&> onWindowShow;
    Event<const Ref<BaseWindow>&> onWindowHide;
    Event<const Ref<BaseWindow>&> onWindowDestroy;

protected:
    virtual Ref<SceneObject> GetTargetWindowRoot(UIWindowType layer) = 0;
    virtual int GetTargetWindowBaseDepth(UIWindowType layer) const = 0;
    virtual Ref<SceneObject> LoadPrefab(std::string_view path);

    Ref<BaseWindow> FindWindow(const std::type_info& type) const;
    bool IsBusy(const std::type_info& type) const;
    bool IsInShownSet(const std::type_info& type) const;
    Ref<BaseWindow> GetWindow(const WindowClass& windowClass, bool autoCreateIfNotExist,
                              bool autoShowIfNotShown);
    void PreLoadWindow(const WindowClass& windowClass);
    void HideWindow(const std::type_info& type, bool animate, const Action& onComplete);
    void ResetWindow(const std::type_info& type);
    void DestroyWindow(const std::type_info& type);
    void PassKeysToTopWindow() const;

    /// At teardown: the manager knows no window and no mask atlas any more.
    void ForgetWindows();

private:
    using Windows = std::vector<Ref<BaseWindow>>;

    Ref<BaseWindow> PrepareToShow(const WindowClass& windowClass);
    Ref<BaseWindow> CreateWindow(const WindowClass& windowClass);
    void AssignDepth(BaseWindow& window);
    void AddColliderBgForWindow(BaseWindow& window);
    void Discard(const Windows& windows);

    Windows m_AllWindows;
    Windows m_ShownWindows;             ///< A window that leaves frees its slot for the next one.
    const Atlas* m_MaskAtlas = nullptr; ///< Loaded for the first window with a mask.
};

} // namespace Game
