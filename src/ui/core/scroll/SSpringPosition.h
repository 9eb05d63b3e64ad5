#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Springs its object to a position, says when it is there and disables itself.
class SSpringPosition final : public EngineComponent {
public:
    /// Reuses the object's spring, without its handlers.
    static Ref<SSpringPosition> Begin(const Ref<SceneObject>& object, Vec3 position, float strength);

    void OnFrame() override;

    Vec3 target{0};
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    Event<SSpringPosition&> onFinished;

private:
    float mThreshold = 0; ///< The squared distance that counts as arrived; 0 until a run has measured it.
};

} // namespace Game
