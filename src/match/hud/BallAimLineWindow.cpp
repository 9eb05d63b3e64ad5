#include "match/hud/BallAimLineWindow.h"

#include "framework/util/GameUtil.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr Vec3 kOutOfSight{-10000, -10000, 0};
constexpr Color kWarningColor{1, 0, 0, 1};

/// The hit ball's path starts just inside the ball, so that no gap shows.
constexpr float kTargetPathOffset = -0.05F;

/// The circle's picture is this much wider than the ring in it.
constexpr float kCircleMargin = 36.0F / 32;

/// How far a ball's centre can go from the middle of the table: the cushions' faces lie at x = ±16 and z =
/// ±8, and a ball's radius is 0.35.
constexpr float kCentreReachX = 15.65F;
constexpr float kCentreReachZ = 7.65F;

/// A ghost ball against a cushion may lie a rounding error beyond the reach.
constexpr float kReachTolerance = 0.01F;

/// The share of the way from `from` to `to` at which a coordinate leaves [-reach, reach], or 1 if it stays
/// inside.
float ShareInside(float from, float to, float reach) {
    const float edge = to > reach ? reach : to < -reach ? -reach : to;
    return to == from ? 1 : (edge - from) / (to - from);
}

} // namespace

UI_WINDOW(BallAimLineWindow, "UI/Prefabs/Panel_BallAimLine");

void BallAimLineWindow::SetLine(const IBallAimData& data) {
    m_Drawn = data;
    m_Line_SrcArm.bg->sceneObject()->SetActive(data.HasLine_SrcArm);
    m_Line_SrcBall.bg->sceneObject()->SetActive(data.HasLine_SrcBall);
    m_Line_CollideBall.bg->sceneObject()->SetActive(data.HasLine_CollideBall);
    m_CircleBg->sceneObject()->SetActive(data.HasCircle);

    PlaceCircle(data);
    m_Line_SrcArm.Set(data.LineStart_SrcArm, data.LineEnd_SrcArm, 0, false);
    m_Line_SrcBall.Set(data.LineStart_SrcBall, KeepOnCloth(data.LineStart_SrcBall, data.LineEnd_SrcBall), 0,
                       false);
    m_Line_CollideBall.Set(data.LineStart_CollideBall, data.LineEnd_CollideBall, kTargetPathOffset, true);
    m_Line_CollideBall.fg->SetColor(data.LineColor_CollideBall);
}

Vec3 BallAimLineWindow::KeepOnCloth(Vec3 start, Vec3 end) {
    if (std::abs(start.x) > kCentreReachX + kReachTolerance ||
        std::abs(start.z) > kCentreReachZ + kReachTolerance) {
        return end;
    }
    const float share = std::clamp(
        std::min(ShareInside(start.x, end.x, kCentreReachX), ShareInside(start.z, end.z, kCentreReachZ)),
        0.0F, 1.0F);
    return start + (end - start) * share;
}

void BallAimLineWindow::OnInit() {
    m_CircleBg = Require<Widget>("circle");
    m_CircleFg = Require<Widget>("circle/fg");
    m_Line_SrcArm = InitLine("line1");
    m_Line_SrcBall = InitLine("line2");
    m_Line_CollideBall = InitLine("line3");
}

void BallAimLineWindow::OnInitEnd() {
    for (const Ref<Widget>& part : {m_CircleBg, m_Line_SrcArm.bg, m_Line_SrcBall.bg, m_Line_CollideBall.bg}) {
        part->transform()->SetPosition(kOutOfSight);
    }
}

void BallAimLineWindow::OnLateUpdate() {
    // When the screen is resized the table moves under the overlay, and no new prediction comes.
    if (m_Drawn && GameUtil::TransformWorldPos_To_UIWorldPos(m_Drawn->CirclePos) !=
                       m_CircleBg->transform()->Position()) {
        SetLine(*m_Drawn);
    }
}

BallAimLineWindow::LineInfo BallAimLineWindow::InitLine(std::string_view name) {
    LineInfo line{Require<Widget>(name), Require(name)->Require<Widget>("fg")};
    line.bg->onRender.Add(this, &BallAimLineWindow::OnRenderLine);
    line.fg->onRender.Add(this, &BallAimLineWindow::OnRenderLine);
    return line;
}

void BallAimLineWindow::PlaceCircle(const IBallAimData& data) const {
    // A ball's size in design units depends on the shape of the screen.
    m_CircleBg->SetSize(Vec2(2 * GameUtil::WorldLength_To_UILength(data.CircleRadius) * kCircleMargin));
    m_CircleBg->transform()->SetPosition(GameUtil::TransformWorldPos_To_UIWorldPos(data.CirclePos));
    m_CircleFg->UpdateAnchors();
    m_CircleFg->SetColor(data.style == BallAimStyle::Warning ? kWarningColor : kWhite);
}

void BallAimLineWindow::OnRenderLine(Material& material) {
    material.SetVector("_ClipArgs", {m_CircleBg->Size(), m_CircleBg->Size() / 2.0F});
    material.SetMatrix("_ClipMatrix", glm::inverse(m_CircleBg->transform()->LocalToWorld()));
}

void BallAimLineWindow::LineInfo::Set(Vec3 start, Vec3 end, float offset, bool ignoreLength) const {
    const Vec3 from = GameUtil::TransformWorldPos_To_UIWorldPos(start + Normalized(end - start) * offset);
    const Vec3 along = GameUtil::TransformWorldPos_To_UIWorldPos(end) - from;
    bg->transform()->SetPosition(from);
    bg->transform()->SetRotation(AngleAxis(glm::degrees(std::atan2(along.y, along.x)), kForward));
    if (!ignoreLength) {
        bg->SetWidth(std::floor(glm::length(along)));
    }
    fg->UpdateAnchors();
}

} // namespace Game
