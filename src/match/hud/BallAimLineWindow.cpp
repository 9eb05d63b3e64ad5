/*
 * Turns a shot prediction given in table coordinates into three lines and a circle on the
 * interface overlay. SetLine keeps a copy of the prediction, places the circle first and then
 * derives from it the clip values that the lines store. The lines pass these values to their
 * materials in render callbacks, which Init has to join beforehand. OnLateUpdate compares the
 * circle's position with the one the stored prediction would give now, and runs SetLine again when
 * they differ.
 */
#include "match/hud/BallAimLineWindow.h"

#include "framework/util/GameUtil.h"

#include <cmath>

namespace Game {
namespace {

constexpr Vec3 kOutOfSight{-10000, -10000, 0};
constexpr Color kWarningColor{1, 0, 0, 1};

/// The hit ball's path starts just inside the ball, so that no gap shows.
constexpr float kTargetPathOffset = -0.05F;

/// The circle's picture is this much wider than the ring in it.
constexpr float kCircleMargin = 36.0F / 32;

} // namespace

UI_WINDOW(BallAimLineWindow, "UI/Prefabs/Panel_BallAimLine");

void BallAimLineWindow::SetLine(const IBallAimData& data) {
    m_Drawn = data;
    m_Line_SrcArm.SetActive(data.HasLine_SrcArm, false);
    m_Line_SrcBall.SetActive(data.HasLine_SrcBall, false);
    m_Line_CollideBall.SetActive(data.HasLine_CollideBall, true);
    m_CircleBg->sceneObject()->SetActive(data.HasCircle);
    m_CircleFg->sceneObject()->SetActive(data.HasCircle);

    // The circle has to be sized and placed before the clip values are read from it, or the lines
    // would be cut out around the previous circle.
    PlaceCircle(data);
    const Vec2 size = m_CircleBg->Size();
    // A circle 90 units wide gives (90, 90, 45, 45).
    const Vec4 clipArgs(size, size / 2.0F);
    const Mat4 clipMatrix = glm::inverse(m_CircleBg->transform()->LocalToWorld());
    m_Line_SrcArm.Set(data.LineStart_SrcArm, data.LineEnd_SrcArm, 0, clipArgs, clipMatrix, false);
    m_Line_SrcBall.Set(data.LineStart_SrcBall, data.LineEnd_SrcBall, 0, clipArgs, clipMatrix, false);
    m_Line_CollideBall.Set(data.LineStart_CollideBall, data.LineEnd_CollideBall, kTargetPathOffset, clipArgs,
                           clipMatrix, true);
    m_Line_CollideBall.SetColor(data.LineColor_CollideBall);
}

void BallAimLineWindow::OnInit() {
    m_CircleBg = Require<Widget>("circle");
    m_CircleFg = Require<Widget>("circle/fg");
    InitLine(m_Line_SrcArm, "line1");
    InitLine(m_Line_SrcBall, "line2");
    InitLine(m_Line_CollideBall, "line3");
}

// Until the first SetLine there is nothing to show, so the pieces wait far outside the view.
// OnLateUpdate leaves them there, because m_Drawn is still empty.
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

void BallAimLineWindow::InitLine(LineInfo& line, std::string_view name) {
    line.bg = Require<Widget>(name);
    line.fg = Require(name)->Require<Widget>("fg");
    line.Init();
}

void BallAimLineWindow::PlaceCircle(const IBallAimData& data) const {
    // A ball's size in design units depends on the shape of the screen.
    m_CircleBg->SetSize(Vec2(2 * GameUtil::WorldLength_To_UILength(data.CircleRadius) * kCircleMargin));
    m_CircleBg->transform()->SetPosition(GameUtil::TransformWorldPos_To_UIWorldPos(data.CirclePos));
    // The foreground takes its size from its anchors, so they are updated after the background has
    // changed.
    m_CircleFg->UpdateAnchors();
    m_CircleFg->SetColor(data.style == BallAimStyle::Warning ? kWarningColor : kWhite);
}

void BallAimLineWindow::LineInfo::Init() {
    if (bg) {
        bg->onRender.Add(this, &LineInfo::OnRenderBg);
    }
    if (fg) {
        fg->onRender.Add(this, &LineInfo::OnRenderFg);
    }
}

void BallAimLineWindow::LineInfo::SetActive(bool active, bool includeFg) const {
    if (bg) {
        bg->sceneObject()->SetActive(active);
    }
    if (includeFg && fg) {
        fg->sceneObject()->SetActive(active);
    }
}

void BallAimLineWindow::LineInfo::Set(Vec3 start, Vec3 end, float offset, Vec4 clipArgs,
                                      const Mat4& clipMatrix, bool ignoreLength) {
    if (bg && fg) {
        // A negative offset moves the start away from the end: from (0, 0, 0) to (2, 0, 0) with
        // -0.05 the line begins at (-0.05, 0, 0). The shift is made in table units, before the
        // conversion to the interface.
        const Vec3 from = GameUtil::TransformWorldPos_To_UIWorldPos(start + Normalized(end - start) * offset);
        const Vec3 to = GameUtil::TransformWorldPos_To_UIWorldPos(end);
        const Vec3 along = to - from;
        bg->transform()->SetPosition(from);
        // The body runs along its x axis, so the angle of the direction is the whole rotation: a
        // direction of (1, 1) turns it by 45 degrees.
        bg->transform()->SetRotation(AngleAxis(glm::degrees(std::atan2(along.y, along.x)), kForward));
        if (!ignoreLength) {
            const Ref<SceneObject> parent = bg->transform()->Parent();
            // A widget's width counts in its parent's local units, so both ends are taken there
            // before the distance is measured. A length of 120.7 becomes 120.
            bg->SetWidth(std::floor(
                glm::distance(parent->InverseTransformPoint(from), parent->InverseTransformPoint(to))));
        }
        fg->UpdateAnchors();
    }
    // These are kept for later, because the materials are not at hand here but come with the
    // render callbacks.
    m_ClipArgs = clipArgs;
    m_ClipMatrix = clipMatrix;
}

void BallAimLineWindow::LineInfo::SetColor(Color color) const {
    if (fg) {
        fg->SetColor(color);
    }
}

void BallAimLineWindow::LineInfo::OnRenderBg(Material& material) {
    SetClip(material);
}

void BallAimLineWindow::LineInfo::OnRenderFg(Material& material) {
    SetClip(material);
}

void BallAimLineWindow::LineInfo::SetClip(Material& material) const {
    material.SetVector(kClipArgsId, m_ClipArgs);
    material.SetMatrix(kClipMatrixId, m_ClipMatrix);
}

} // namespace Game
