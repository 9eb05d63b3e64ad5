#pragma once

#include "match/controls/ShotControl.h"
#include "widgets/Label.h"

namespace Game {

/// The power arm: pulling its handle down draws the cue back, and letting go strikes.
class BallArm final : public ShotControl {
public:
    BallArm();

    void OnCreated() override;

    bool forceFullShot = false; ///< For the guides: any release strikes at full force.

private:
    void OnTouchBegin(const TouchInfo& touch) override;
    void OnTouchStay(const TouchInfo& touch) override;
    void OnTouchEnd(const TouchInfo& touch) override;

    void MoveHandleTo(Vec2 screenPoint);
    void CalculateForce();
    void Reset();
    void FadeArrow(float alpha);

    Ref<SceneObject> m_Arm;
    Ref<SceneObject> m_TopPos;
    Ref<SceneObject> m_BottomPos;
    Ref<Label> m_LB_ForcePercent;
    Ref<Widget> m_SP_BottomArrow;
    Tween m_ShowArrowTween;
    float m_NormalizedForce = 0;
    bool m_IsBeginTouch = false;
};

} // namespace Game
