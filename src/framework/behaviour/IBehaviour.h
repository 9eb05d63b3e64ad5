#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The life-cycle hooks of a logic object. They mean what those of `EngineComponent` mean.
class IBehaviourEvents {
public:
    virtual ~IBehaviourEvents() = default;

    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
};

/// A logic object that lives on a scene object without being one of its components.
class IBehaviour : public Object, public IBehaviourEvents {};

} // namespace Game
