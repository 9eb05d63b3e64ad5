/*
 * Turns engine callbacks and the manager's calls into the hooks a window overrides, and keeps the
 * shown and locked flags around them. Hiding and destroying are passed on to the manager, which is
 * looked up without creating it, so these requests do nothing when there is none. Clicks on
 * colliders and on the mask test the lock when they arrive, not when the handler is attached.
 */
#include "ui/core/windows/BaseWindow.h"

#include "engine/core/Input.h"
#include "ui/core/windows/UIManager.h"
#include "ui/core/windows/UIPoolSet.h"
#include "widgets/Widget.h"
#include "widgets/input/EventListener.h"

namespace Game {

BaseWindow::BaseWindow() = default;
// Defined here because the header only declares `UIPoolSet`, and deleting the pool set needs the
// full type.
BaseWindow::~BaseWindow() = default;

UIPoolSet& BaseWindow::PoolSet() {
    if (!m_PoolSet) {
        m_PoolSet = std::make_unique<UIPoolSet>(*this);
    }
    return *m_PoolSet;
}

void BaseWindow::Hide(bool animate) {
    if (const Ref<UIManager> manager = UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, animate);
    }
}

void BaseWindow::Hide(Action onComplete) {
    if (const Ref<UIManager> manager = UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, std::move(onComplete));
    }
}

void BaseWindow::Close(bool animate) {
    if (animate) {
        Hide([this] { Close(false); });
    } else if (const Ref<UIManager> manager = UIManager::InstanceNotAutoCreate()) {
        manager->DestroyWindow(this);
    }
}

void BaseWindow::OnCreated() {
    OnAwake();
}

void BaseWindow::OnFirstFrame() {
    // Must run before `OnStart`: a collider that gets its first handler in `OnStart` has already
    // been routed to `OnClickCollider`.
    RouteClicks();
    OnStart();
}

void BaseWindow::OnFrame() {
    OnUpdate();
}

void BaseWindow::OnLateFrame() {
    OnLateUpdate();
}

void BaseWindow::OnDestroyed() {
    OnDestroyWindow();
    // Tests the member, since `PoolSet()` would create a set just to clear it.
    if (m_PoolSet) {
        m_PoolSet->Clear();
    }
}

Ref<Widget> BaseWindow::BgMaskWidget() const {
    return m_BgMaskObj ? m_BgMaskObj->FindComponent<Widget>() : nullptr;
}

Tween BaseWindow::NewWindowSequence() {
    const std::string id = fmt::format("tween{}", sceneObject()->InstanceId());
    // The id is the same for each call on this object, so an entrance that is still running is
    // killed before the exit starts.
    tween::Kill(id);
    return tween::Sequence(this).SetId(id);
}

void BaseWindow::Init() {
    OnInitProperty(m_WindowProperty);
    OnInit();
}

void BaseWindow::BeforeShow(const ShowData& showData) {
    OnBeforeShow(showData);
    // Set after the hook, so `OnBeforeShow` can still tell whether the window was already shown.
    m_IsShown = true;
    m_IsLock = true;
}

void BaseWindow::AfterShow(const ShowData& showData) {
    // Unlocked before the hook, so `OnAfterShow` may itself hide the window.
    m_IsLock = false;
    OnAfterShow(showData);
}

void BaseWindow::BeforeHide() {
    OnBeforeHide();
    m_IsLock = true;
}

void BaseWindow::AfterHide() {
    m_IsShown = false;
    m_IsLock = false;
    OnAfterHide();
}

void BaseWindow::AfterAddBgMask(const Ref<SceneObject>& mask) {
    m_BgMaskObj = mask;
    EventListener::Get(mask)->onClick.Set(this, [this](EventListener::Sender) {
        if (!m_IsLock) {
            OnClickBgMask();
        }
    });
    OnAddBgMask(mask);
}

void BaseWindow::InputKeyUpdate() {
    if (Input::KeyWentDown(Key::Escape)) {
        OnAndroidBackDown();
    }
    OnInputKeyUpdate();
}

void BaseWindow::RouteClicks() {
    // Routing happens once, so inactive colliders are included; those shown later would otherwise
    // stay without a handler.
    for (const Ref<HitBox>& collider : FindComponentsInChildren<HitBox>(Inactive::Include)) {
        const Ref<EventListener> listener = EventListener::Get(collider->sceneObject());
        if (listener->onClick.HasHandlers()) {
            continue;
        }
        listener->onClick.Add(this, [this](EventListener::Sender clicked) {
            if (!m_IsLock) {
                OnClickCollider(clicked);
            }
        });
    }
}

} // namespace Game
