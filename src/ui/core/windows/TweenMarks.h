#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

/// The ease for a window's tween of this object.
class TweenCurve final : public EngineComponent {
public:
    void Describe(Fields& fields) override { fields("curve", curve); }

    Curve curve;
};

/// The two ends of a window's move of this object: off the screen, and in its place.
class TweenPosMark final : public EngineComponent, public IWindowInit {
public:
    void Describe(Fields& fields) override;

    /// Anchored markers must be in place before the entrance reads them.
    void OnWindowInitEnd() override;
    static void UpdateTargetAnchors(const Ref<SceneObject>& marker);

    Ref<SceneObject> start;
    Ref<SceneObject> end;
};

} // namespace Game
