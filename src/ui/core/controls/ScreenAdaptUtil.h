#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Stretches a length that was designed for 1920 x 1080 along the axis in which the screen has room to spare.
namespace ScreenAdaptUtil {

inline constexpr int width_designed = 1920;
inline constexpr int height_designed = 1080;

float LengthFromWidth(float length);
float LengthFromHeight(float length);
int LengthFromWidth(int length);
int LengthFromHeight(int length);

} // namespace ScreenAdaptUtil

/// Keeps its object at the same share of the screen as in the design.
class UIAdaptPosFromDesign final : public EngineComponent {
public:
    void AdaptPos();

    void Describe(Fields& fields) override;
    void OnCreated() override;

    bool adaptX = true;
    bool adaptY = true;

private:
    Vec2 m_DesignPos{0};
};

} // namespace Game
