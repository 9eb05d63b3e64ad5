/*
 * Turns a drag on the handle into a force from 0 at the top mark to 1 at the bottom one. Touches
 * arrive through ShotControl: a begin opens the drag, each stay moves the handle and draws the cue
 * back, and the end strikes. m_IsBeginTouch ties stays and ends to a begin that was accepted.
 * Every touch end and every round event leads back to Reset.
 */
#include "match/controls/BallArm.h"

#include "guides/GuideHelper.h"
#include "table/GameResponse.h"
#include "ui/core/text/UITextTools.h"
#include "widgets/UIRoot.h"

namespace Game {
namespace {

constexpr float kAwayX = 166;
constexpr float kArrowFadeSeconds = 0.2F;

} // namespace

ENGINE_COMPONENT(BallArm);

BallArm::BallArm() : ShotControl(kAwayX, "") {}

void BallArm::OnCreated() {
    ShotControl::OnCreated();
    m_Arm = Require("clip_range/arm");
    m_TopPos = Require("clip_range/pos_top");
    m_BottomPos = Require("clip_range/pos_bottom");
    m_LB_ForcePercent = Require<Label>("label_force");
    m_SP_BottomArrow = Require<Widget>("clip_range/sp_bottom_arrow");
    // Reset touches all the parts looked up above, so it has to follow them.
    Reset();
    GameResponse::Instance()->OnGameRound.Add(this, [this](const GameRoundInfo&) { Reset(); });
}

// The force is not computed here: it keeps the 0 from Reset until the first stay.
void BallArm::OnTouchBegin(const TouchInfo& touch) {
    if (!IsUsable()) {
        return;
    }
    m_IsBeginTouch = true;
    m_LB_ForcePercent->sceneObject()->SetActive(true);
    FadeArrow(0);
    MoveHandleTo(touch.currentPoint);
}

void BallArm::OnTouchStay(const TouchInfo& touch) {
    if (IsUsable() && m_IsBeginTouch) {
        MoveHandleTo(touch.currentPoint);
        CalculateForce();
        GameResponse::Instance()->MoveCue(m_NormalizedForce);
    }
}

void BallArm::OnTouchEnd(const TouchInfo& /*touch*/) {
    if (IsUsable() && m_IsBeginTouch) {
        const Ref<GameResponse> table = GameResponse::Instance();
        // The force is sent once more before the strike, because forceFullShot may replace the
        // value of the last stay.
        table->MoveCue(forceFullShot ? 1 : m_NormalizedForce);
        if (table->ShotCue()) {
            GuideHelper::NotifyGuide(GuideNotifyType::BallArmRelease);
        }
    }
    // Runs for refused touches too, so a control locked in mid-drag does not keep its handle
    // pulled down.
    Reset();
}

void BallArm::MoveHandleTo(Vec2 screenPoint) {
    const Vec3 top = m_TopPos->LocalPosition();
    // The marks are siblings of the arm, so the finger is brought into their parent's space before
    // it is clamped between them.
    const float y = m_Arm->Parent()->InverseTransformPoint({UIRoot::ScreenToWorld(screenPoint), 0}).y;
    m_Arm->SetLocalPosition({top.x, std::clamp(y, m_BottomPos->LocalPosition().y, top.y), 0});
}

void BallArm::CalculateForce() {
    const float top = m_TopPos->LocalPosition().y;
    // With the top at 100, the bottom at -100 and the handle at 50, this is 50 / 200 = 0.25, shown
    // as 25. The marks must differ in height.
    m_NormalizedForce = (top - m_Arm->LocalPosition().y) / (top - m_BottomPos->LocalPosition().y);
    m_LB_ForcePercent->SetText(UITextTools::AddColorSymbol(
        std::to_string(RoundToInt(m_NormalizedForce * 100)), UITextTools::kGreen));
}

void BallArm::Reset() {
    m_IsBeginTouch = false;
    m_Arm->SetLocalPosition(m_TopPos->LocalPosition());
    m_LB_ForcePercent->sceneObject()->SetActive(false);
    FadeArrow(1);
    CalculateForce();
}

void BallArm::FadeArrow(float alpha) {
    m_ShowArrowTween.Kill();
    m_ShowArrowTween = tween::Alpha(m_SP_BottomArrow, alpha, kArrowFadeSeconds);
}

} // namespace Game
