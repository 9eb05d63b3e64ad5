#pragma once

#include "ui/core/windows/BaseUITween.h"
#include "ui/core/windows/UIWindowContextData.h"
#include "ui/core/windows/UIWindowProperty.h"
#include "ui/core/windows/WindowClass.h"

namespace widgets {
class Widget;
} // namespace widgets

namespace Game {

class UIPoolSet;

/// A window with an entrance and an exit of its own. Each must call `onComplete` exactly once; the window
/// is locked until then.
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void EnterAnimation(const ShowData& showData, Action onComplete) = 0;
    virtual void ExitAnimation(Action onComplete) = 0;
};

/// A component that wants to know when the window around it has been created.
class IWindowInit {
public:
    virtual ~IWindowInit() = default;
    virtual void OnWindowInitEnd() = 0;
};

/// A screen, dialog or overlay. `UIManager` makes the one window of each class from the template that
/// `UI_WINDOW` names, and calls the hooks below in the order they are listed.
class BaseWindow : public BaseUITween {
public:
    BaseWindow();
    ~BaseWindow() override;

    const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
    std::string ClassName() const { return TypeName(typeid(*this)); }

    /// From the start of the show to the end of the hide.
    bool IsShown() const { return m_IsShown; }

    /// While the window enters or leaves. It then takes no click and can be neither shown nor hidden.
    bool IsLock() const { return m_IsLock; }
    void Lock() { m_IsLock = true; }
    void UnLock() { m_IsLock = false; }

    int MinPanelDepth() const { return m_MinPanelDepth; }
    bool HasColliderBg() const { return static_cast<bool>(m_BgMaskObj); }
    UIPoolSet& PoolSet();

    void Hide(bool animate = true);
    void Hide(Action onComplete);

    /// Destroys the window: at once, or after an animated hide, which a locked window refuses.
    void Close(bool animate = true);
    void ResetWindow() { OnResetWindow(); }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

protected:
    /// Null for a window without a mask.
    Ref<Widget> BgMaskWidget() const;

    /// A new sequence for an entrance or an exit; it takes the place of one that is still running.
    Tween NewWindowSequence();

    virtual void OnAwake() {}
    virtual void OnInitProperty(UIWindowProperty& property) = 0;
    virtual void OnInit() {}
    virtual void OnInitEnd() {}
    virtual void OnAddBgMask(const Ref<SceneObject>& /*mask*/) {}

    virtual void OnBeforeShow(const ShowData& /*showData*/) {} ///< The object is not active yet.
    virtual void OnShow(const ShowData& /*showData*/) {}
    virtual void OnAfterShow(const ShowData& /*showData*/) {} ///< After the entrance.

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    /// For every collider that the window had in its first frame and that has no click handler of its own.
    virtual void OnClickCollider(const Ref<SceneObject>& /*clicked*/) {}
    virtual void OnClickBgMask() {}
    virtual void OnResetWindow() {}

    /// Only for the top window, locked or not.
    virtual void OnAndroidBackDown() {}
    virtual void OnInputKeyUpdate() {}

    virtual void OnBeforeHide() {}
    virtual void OnHide() {}      ///< After the exit.
    virtual void OnAfterHide() {} ///< The object is inactive.
    virtual void OnDestroyWindow() {}

private:
    friend class BaseUIManager;

    void Init();
    void BeforeShow(const ShowData& showData);
    void AfterShow(const ShowData& showData);
    void BeforeHide();
    void AfterHide();
    void AfterAddBgMask(const Ref<SceneObject>& mask);
    void InputKeyUpdate();
    void RouteClicks();

    UIWindowProperty m_WindowProperty;
    bool m_IsShown = false;
    bool m_IsLock = false;
    int m_MinPanelDepth = 1;
    Ref<SceneObject> m_BgMaskObj;
    std::unique_ptr<UIPoolSet> m_PoolSet;
};

} // namespace Game
