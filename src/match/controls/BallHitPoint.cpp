/*
 * Lets the player drag a marker over a picture of the ball and passes its place to GameResponse in
 * ball radii. A press or drag runs FollowFinger, which keeps the marker on the ball, and Compute
 * then derives the value, moves the button's dot and publishes. A release may snap the marker to
 * an edge point or the centre. Hiding and resetting end with a publish whose flag is false.
 */
#include "match/controls/BallHitPoint.h"

#include "framework/messages/MessageCenter.h"
#include "guides/GuideHelper.h"
#include "table/GameResponse.h"
#include "widgets/UIRoot.h"
#include "widgets/input/EventListener.h"

namespace Game {
namespace {

/// In ball radii, in the order they are tried.
constexpr std::array kSnapPoints{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(0, 0)};
// In the local units of the marker's parent, not in radii like the points above.
constexpr float kSnapDistance = 100;
constexpr float kSnapSeconds = 0.15F;

} // namespace

void BallHitPoint::Show() {
    sceneObject()->SetActive(true);
    Compute();
    GuideHelper::NotifyGuide(GuideNotifyType::ButtonClick, std::string("BallHitPoint_show"));
}

void BallHitPoint::Hide() {
    sceneObject()->SetActive(false);
    // Sends the stored value without computing it anew, so a snap still sliding counts as already
    // arrived.
    Publish(false);
}

void BallHitPoint::OnCreated() {
    m_HitPoint = Require("ball_container/ball/point");
    m_BallRadius = Require<Widget>("ball_container/ball")->Width() / 2;
    m_Btn_Ball = Require<Widget>("../Anchor_TopRight/bg_btn_BallHitPoint/btn_BallHitPoint");
    m_Btn_HitPoint = m_Btn_Ball->Require("red_point");

    using Sender = EventListener::Sender;
    const Ref<EventListener> ball = EventListener::Get(Require("ball_container"));
    ball->onPress.Add(this, [this](Sender, bool pressed) { pressed ? FollowFinger() : Release(); });
    ball->onDrag.Add(this, [this](Sender, Vec2) { FollowFinger(); });
    EventListener::Get(Require("bg_mask_BallHitPoint"))->onClick.Add(this, [this](Sender) { OnMaskClick(); });
    MessageCenter::Instance()->AddListener(MessageType::ResetBallHitPoint,
                                           {this, [this](const MessageEvent&) { ResetPoint(); }});
}

void BallHitPoint::FollowFinger() {
    // A snap still running would pull the marker away from the finger.
    m_AutoMoveToCornerTween.Kill();
    const Vec2 point =
        m_HitPoint->Parent()->InverseTransformPoint(UIRoot::Current()->Touches().LastWorldPosition());
    // A finger beyond the rim is pulled back along its direction: with radius 150, (300, 0)
    // becomes (150, 0), which Compute turns into (1, 0).
    m_HitPoint->SetLocalPosition(
        {glm::length(point) > m_BallRadius ? Normalized(point) * m_BallRadius : point, 0});
    Compute();
}

// The first point in reach wins, not the nearest. With radius 150, a marker at (60, 0) is 90 from
// the right edge and goes there, though the centre is only 60 away.
void BallHitPoint::Release() {
    for (const Vec2 snapPoint : kSnapPoints) {
        const Vec3 target(snapPoint * m_BallRadius, 0);
        if (glm::distance(target, m_HitPoint->LocalPosition()) < kSnapDistance) {
            m_AutoMoveToCornerTween.Kill();
            m_AutoMoveToCornerTween = tween::LocalMove(m_HitPoint, target, kSnapSeconds);
            // Set straight from the target, since the marker has yet to slide there and Compute
            // would read its old place.
            m_NormalizeHitPoint = snapPoint;
            onAutoMoveToCorner(*this);
            return;
        }
    }
    Compute();
}

void BallHitPoint::OnMaskClick() {
    if (canClose) {
        Hide();
        GuideHelper::NotifyGuide(GuideNotifyType::ButtonClick, std::string("BallHitPoint_close"));
    }
}

void BallHitPoint::ResetPoint() {
    m_AutoMoveToCornerTween.Kill();
    m_HitPoint->SetLocalPosition(Vec3(0));
    Compute();
    // Compute has just published with true; this second call makes false the last word.
    Publish(false);
}

void BallHitPoint::Compute() {
    m_NormalizeHitPoint = Vec2(m_HitPoint->LocalPosition()) / m_BallRadius;
    // Scaled to the button's own radius: 0.5 on a button 80 wide puts the dot 20 from its centre.
    m_Btn_HitPoint->SetLocalPosition({m_NormalizeHitPoint * m_Btn_Ball->Width() / 2.0F, 0});
    Publish(true);
}

void BallHitPoint::Publish(bool enter) const {
    GameResponse::Instance()->ControllBallPivot(m_NormalizeHitPoint.x, m_NormalizeHitPoint.y, enter);
}

} // namespace Game
