/*
 * Compares the shape of the screen with that of the design and stretches lengths along the longer
 * axis only. The component remembers its designed position once and works out its place from it at
 * creation and at each resize.
 */
#include "ui/core/controls/ScreenAdaptUtil.h"

#include "engine/core/World.h"

namespace Game {
namespace ScreenAdaptUtil {
namespace {

/// Above 1 on a screen that is wider than the design.
float RelativeAspect() {
    // A screen of 2400 x 1080 gives 2592000 / 2073600 = 1.25.
    return static_cast<float>(Screen::Width() * height_designed) /
           static_cast<float>(Screen::Height() * width_designed);
}

} // namespace

float LengthFromWidth(float length) {
    // At 1.25 a length of 100 becomes 125; on a narrower screen it stays 100.
    return length * std::max(1.0F, RelativeAspect());
}

float LengthFromHeight(float length) {
    // At 1440 x 1080 the ratio is 0.75, so 100 becomes about 133; on a wider screen it stays 100.
    return length / std::min(1.0F, RelativeAspect());
}

int LengthFromWidth(int length) {
    return RoundToInt(LengthFromWidth(static_cast<float>(length)));
}

int LengthFromHeight(int length) {
    return RoundToInt(LengthFromHeight(static_cast<float>(length)));
}

} // namespace ScreenAdaptUtil

ENGINE_COMPONENT(UIAdaptPosFromDesign);

void UIAdaptPosFromDesign::AdaptPos() {
    Vec3 position = transform()->LocalPosition();
    if (adaptX) {
        position.x = ScreenAdaptUtil::LengthFromWidth(m_DesignPos.x);
    }
    if (adaptY) {
        position.y = ScreenAdaptUtil::LengthFromHeight(m_DesignPos.y);
    }
    transform()->SetLocalPosition(position);
}

void UIAdaptPosFromDesign::Describe(Fields& fields) {
    fields("adaptX", adaptX);
    fields("adaptY", adaptY);
}

void UIAdaptPosFromDesign::OnCreated() {
    // Taken before the first adaptation, so that later resizes start from the design and do not
    // stretch an already stretched position.
    m_DesignPos = transform()->LocalPosition();
    AdaptPos();
    Screen::Resized().Add(this, &UIAdaptPosFromDesign::AdaptPos);
}

} // namespace Game
