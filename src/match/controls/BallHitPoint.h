#pragma once

#include "framework/Prelude.h"
#include "widgets/Widget.h"

namespace Game {

/// The picker for the point at which the cue strikes the ball. The point goes back to the centre after every
/// round, and shows in small on the display's button.
class BallHitPoint final : public EngineComponent {
public:
    void Show();
    void Hide();

    /// In ball radii from the centre, y up.
    Vec2 GetNormalizeHitPoint() const { return m_NormalizeHitPoint; }

    void OnCreated() override;

    bool canClose = true; ///< For the guides: whether a click beside the ball closes the picker.
    Event<BallHitPoint&> onAutoMoveToCorner;

private:
    void FollowFinger();
    void Release();
    void OnMaskClick();
    void ResetPoint();

    /// Takes the point from the marker, shows it on the button and passes it on.
    void Compute();

    /// Passes the point on as it stands; the button's dot stays where the last computation put it.
    void Publish(bool enter) const;

    Ref<SceneObject> m_HitPoint;
    Ref<Widget> m_Btn_Ball;
    Ref<SceneObject> m_Btn_HitPoint;
    Tween m_AutoMoveToCornerTween;
    float m_BallRadius = 1;
    Vec2 m_NormalizeHitPoint{0};
};

} // namespace Game
