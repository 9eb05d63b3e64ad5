#pragma once

#include "framework/behaviour/BaseBehaviour.h"
#include "framework/input/TouchInfo.h"
#include "framework/scenes/SceneLoader.h"

namespace Game {

class MessageEvent;
class TouchDetector;

/// What all scenes do: start exactly once with the data they were handed, pass on the touches that miss the
/// interface, and notice the back key.
class BaseScene : public BaseBehaviour {
public:
    virtual SceneType GetSceneType() const = 0;

    /// In game time, on the scene object: it ends with the scene and when that object is deactivated.
    void DelayDoAction(float delay, Action action);

    /// Starts the scene, unless it has started.
    void ExcuteStartScene(const std::optional<SceneContextData>& data);

    bool HasStarted() const { return m_IsExcuteStartScene; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

    Event<const TouchInfo&> onTouchBeginCallback;
    Event<const TouchInfo&> onTouchStayCallback;
    Event<const TouchInfo&> onTouchEndCallback;

protected:
    static void CrossFadeMusic(std::string_view music);

    virtual void OnSceneStart(const std::optional<SceneContextData>& /*data*/) {}
    virtual void OnTouchBegin(const TouchInfo& /*touch*/) {}
    virtual void OnTouchStay(const TouchInfo& /*touch*/) {}
    virtual void OnTouchEnd(const TouchInfo& /*touch*/) {}
    virtual void OnAndroidBackDown() {}

private:
    void OnSceneStartMsg(const MessageEvent& message);
    void StartWithPendingData();
    void InitTouchDetector();
    /// The detector's three calls: the scene's own hook, then whoever listens.
    void OnSceneTouchBegin(const TouchInfo& touch);
    void _onSceneTouchStay(const TouchInfo& touch);
    void OnSceneTouchEnd(const TouchInfo& touch);

    bool m_IsExcuteStartScene = false;
    Ref<TouchDetector> m_SceneTouchDetector;
};

} // namespace Game
