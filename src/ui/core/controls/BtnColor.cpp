/*
 * Tints the target with its up colour on the first frame, then swaps the two colours as presses
 * start and end.
 */
#include "ui/core/controls/BtnColor.h"

namespace Game {
namespace {

/// A wholly clear widget would take no touches.
constexpr float kLeastAlpha = 1.0F / 255;

} // namespace

ENGINE_COMPONENT(BtnColor);

void BtnColor::Describe(Fields& fields) {
    fields("target", target);
    fields("down", down);
    fields("up", up);
}

void BtnColor::OnCreated() {
    if (!target) {
        target = FindComponent<Sprite>();
    }
}

void BtnColor::OnFirstFrame() {
    // Must come before the first tint, which already uses this alpha.
    up.a = std::max(up.a, kLeastAlpha);
    OnPress(false);
}

void BtnColor::OnPress(bool pressed) {
    if (target) {
        target->SetColor(pressed ? down : up);
    }
}

} // namespace Game
