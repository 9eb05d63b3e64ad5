/*
 * Lays out a speech bubble in steps that build on each other. Setting a text resizes the
 * background and puts the four side anchors back on its edges. The chosen direction then decides
 * which arrow is active, and that arrow's tip is measured to place the whole bubble. Sliding it
 * back onto the screen comes last, as it corrects that position.
 */
#include "ui/core/controls/BubbleText.h"

#include "framework/localization/LocalizationAgent.h"
#include "widgets/Anchor.h"
#include "widgets/Label.h"
#include "widgets/UIRoot.h"

namespace Game {
namespace {

constexpr Vec2 kMinSize{378, 146};
/// Around the text, in design units.
struct PaddingInfo {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr Vec2 Size() const { return {left + right, top + bottom}; }
};
constexpr PaddingInfo kPaddingInfo{39, 65, 39, 67};

/// In the order of `ArrowDir`.
constexpr std::array<std::string_view, 4> kSides{"up", "down", "left", "right"};
constexpr std::array<Vec3, 4> kHeadings{Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(-1, 0, 0), Vec3(1, 0, 0)};

} // namespace

ENGINE_COMPONENT(BubbleText);

Vec3 BubbleText::Heading(ArrowDir dir) {
    return kHeadings.at(static_cast<std::size_t>(dir));
}

void BubbleText::SetText(std::string_view text) {
    Require<Label>("content")->SetText(text);
    ResetSize();
}

// The order matters: the size moves the arrows, and the tip can be measured only once the right
// arrow is chosen.
void BubbleText::SetText(std::string_view text, ArrowDir dir, Vec3 pointTo_uiWorldPos) {
    SetText(text);
    SetArrowDir(dir);
    SetPointTo(pointTo_uiWorldPos);
}

void BubbleText::SetLocalizationText(int textId) {
    LocalizationAgent::Of(Require<Label>("content"))->SetText(textId);
    ResetSize();
}

void BubbleText::SetLocalizationText(int textId, ArrowDir dir, Vec3 pointTo_uiWorldPos) {
    SetLocalizationText(textId);
    SetArrowDir(dir);
    SetPointTo(pointTo_uiWorldPos);
}

void BubbleText::SetArrowDir(ArrowDir dir) {
    // The direction starts as Up, so a first call with Up touches no arrow; the template itself
    // must show only that one.
    if (dir == m_ArrowDirection) {
        return;
    }
    m_ArrowDirection = dir;
    for (const ArrowDir each : {ArrowDir::Up, ArrowDir::Down, ArrowDir::Left, ArrowDir::Right}) {
        Arrow(each)->SetActive(each == dir);
    }
}

void BubbleText::SetPointTo(Vec3 uiWorldPos) {
    const Vec3 heading = Heading(m_ArrowDirection);
    const Vec3 toTip = Arrow(m_ArrowDirection)->Require("pos_point_to")->Position() - transform()->Position();
    // Only the distance along the heading counts. With a Down arrow whose tip is 90 below the
    // origin, the origin goes 90 above the point.
    transform()->SetPosition(uiWorldPos - heading * std::abs(glm::dot(toTip, heading)));
}

void BubbleText::KeepOnScreen() {
    constexpr float kMargin = 2;
    const Rect screen = UIRoot::ScreenRect();
    const Rect body = Require<Widget>("bg")->WorldRect();
    // The shift that brings the body inside the margin. A left edge at -10 on a screen that starts
    // at 0 gives 2 + 10 = 12, so it moves right by 12.
    const Vec2 inwards = glm::max(screen.Min() + kMargin - body.Min(), Vec2(0)) +
                         glm::min(screen.Max() - kMargin - body.Max(), Vec2(0));
    // The body slides only across the arrow: along x for Up and Down, along y for Left and Right.
    const int along = m_ArrowDirection == ArrowDir::Up || m_ArrowDirection == ArrowDir::Down ? 0 : 1;
    Vec3 position = transform()->Position();
    position[along] += inwards[along];
    transform()->SetPosition(position);

    // The arrow's parent carries the anchor. Its offset takes back the body's shift, so the tip
    // still marks its target.
    const Ref<Anchor> arrowHolder = Arrow(m_ArrowDirection)->Require<Anchor>("..");
    arrowHolder->offset[along] = -inwards[along];
    arrowHolder->Apply();
}

void BubbleText::ResetSize() {
    // A text of 300 x 60 gives 404 x 166; one of 200 x 30 would give 304 x 136 and is held at the
    // least size, 378 x 146.
    Require<Widget>("bg")->SetSize(
        glm::floor(glm::max(Require<Label>("content")->Size() + kPaddingInfo.Size(), kMinSize)));
    for (const std::string_view side : kSides) {
        Require("bg")->Require<Anchor>(side)->Apply();
    }
}

Ref<SceneObject> BubbleText::Arrow(ArrowDir dir) const {
    // For Up this is "bg/up/arrow_up".
    return Require(fmt::format("bg/{0}/arrow_{0}", kSides.at(static_cast<std::size_t>(dir))));
}

} // namespace Game
