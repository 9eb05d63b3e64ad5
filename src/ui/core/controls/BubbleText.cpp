#include "ui/core/controls/BubbleText.h"

#include "framework/localization/LocalizationAgent.h"
#include "widgets/Anchor.h"
#include "widgets/Label.h"

namespace Game {
namespace {

constexpr Vec2 kMinSize{378, 146};
constexpr Vec2 kPadding{39 + 65, 39 + 67}; ///< Left and right, top and bottom.

/// In the order of `ArrowDir`.
constexpr std::array<std::string_view, 4> kSides{"up", "down", "left", "right"};
constexpr std::array<Vec3, 4> kHeadings{Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(-1, 0, 0), Vec3(1, 0, 0)};

} // namespace

ENGINE_COMPONENT(BubbleText);

void BubbleText::SetText(std::string_view text) {
    Require<Label>("content")->SetText(text);
    ResetSize();
}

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
    Arrow(m_ArrowDirection)->SetActive(false);
    m_ArrowDirection = dir;
    Arrow(m_ArrowDirection)->SetActive(true);
}

void BubbleText::SetPointTo(Vec3 uiWorldPos) {
    const Vec3 heading = kHeadings.at(static_cast<std::size_t>(m_ArrowDirection));
    const Vec3 toTip = Arrow(m_ArrowDirection)->Require("pos_point_to")->Position() - transform()->Position();
    transform()->SetPosition(uiWorldPos - heading * std::abs(glm::dot(toTip, heading)));
}

void BubbleText::ResetSize() {
    Require<Widget>("bg")->SetSize(
        glm::floor(glm::max(Require<Label>("content")->Size() + kPadding, kMinSize)));
    for (const std::string_view side : kSides) {
        Require("bg")->Require<Anchor>(side)->Apply();
    }
}

Ref<SceneObject> BubbleText::Arrow(ArrowDir dir) const {
    return Require(fmt::format("bg/{0}/arrow_{0}", kSides.at(static_cast<std::size_t>(dir))));
}

} // namespace Game
