/*
 * Runs the spin lesson's steps on the hit-point picker. Opening and closing end on a button
 * notification, whereas picking an edge polls the chosen point and holds the picker open
 * meanwhile.
 */
#include "guides/steps/HitPointGuides.h"

#include "match/controls/BallHitPoint.h"

namespace Game {
namespace {

void ShowHandAt(const Ref<SceneObject>& hand, Vec3 position) {
    hand->SetPosition(position);
    hand->SetActive(true);
}

} // namespace

void PickerButtonGuide::OnNotify(GuideNotifyType type, const std::any& param1, const std::any& /*param2*/) {
    // The cast gives null unless the parameter holds exactly a std::string; a string literal
    // passed as it is would not match.
    const auto* button = std::any_cast<std::string>(&param1);
    if (type == GuideNotifyType::ButtonClick && button != nullptr && *button == m_Button) {
        Finish();
    }
}

void OpenPickerGuide::ShowContent() {
    const Vec3 button = GamePlayWindow()->Require("Anchor_TopRight/bg_btn_BallHitPoint")->Position();
    ShowBubble(ArrowDir::Right, button, kBesideButton);
    ShowHandAt(Require("Anchor_TopRight/hand"), button);
}

bool PickEdgeGuide::IsAtEdge(Vec2 hitPoint, Edge edge) {
    constexpr float kHalfWidth = 0.05F;
    constexpr float kLeastHeight = 0.9F;
    // Both bounds are strict. For the bottom the height is negated: (0.02, -0.95) gives 0.95 and
    // passes, while (0.05, -0.95) is too far to the side.
    return std::abs(hitPoint.x) < kHalfWidth && (edge == Edge::Top ? hitPoint.y : -hitPoint.y) > kLeastHeight;
}

void PickEdgeGuide::ShowContent() {
    const bool isTop = m_Edge == Edge::Top;
    // The search includes inactive objects, so the picker is found even while hidden.
    m_BallHitPoint = GamePlayWindow()->FindComponentInChildren<BallHitPoint>(Inactive::Include);
    m_BallHitPoint->canClose = false;
    const char* mark = isTop ? "ball_container/pos_guide_hand_top" : "ball_container/pos_guide_hand_bottom";
    ShowHandAt(Require("hand"), m_BallHitPoint->Require(mark)->Position());
    ShowBubble(isTop ? ArrowDir::Up : ArrowDir::Down, Require("pos_bubble")->Position());
}

void PickEdgeGuide::OnUpdate() {
    if (m_BallHitPoint && IsAtEdge(m_BallHitPoint->GetNormalizeHitPoint(), m_Edge)) {
        // Clearing the field ends the polling, and closing is allowed again before Finish starts
        // the next step, which may wait for just that.
        std::exchange(m_BallHitPoint, nullptr)->canClose = true;
        Finish();
    }
}

void ClosePickerGuide::ShowContent() {
    ShowBubble(ArrowDir::Right, Require("Anchor_Right/pos_bubble")->Position());
    Require("Anchor_Right/hand")->SetActive(true);
}

} // namespace Game
