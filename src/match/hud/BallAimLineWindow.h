#pragma once

#include "match/IBallAimData.h"
#include "ui/core/windows/BaseWindow.h"
#include "widgets/Widget.h"

namespace Game {

/// Draws the predicted shot over the table: the aim line, the ghost ball and both balls' paths.
class BallAimLineWindow final : public BaseWindow {
public:
    void SetLine(const IBallAimData& data);

    /// `end`, moved back along the path from `start` to where the ball's centre meets a cushion, so that a
    /// drawn path never runs over the rails. A path that starts off the cloth is left as it is.
    static Vec3 KeepOnCloth(Vec3 start, Vec3 end);

private:
    /// A widget that runs along its x axis, and a thinner one on top of it.
    struct LineInfo {
        /// `offset` moves the start along the line, in table units.
        void Set(Vec3 start, Vec3 end, float offset, bool ignoreLength) const;

        Ref<Widget> bg;
        Ref<Widget> fg;
    };

    void OnInitProperty(UIWindowProperty& property) override { property = {UIWindowType::Bottom}; }
    void OnInit() override;
    void OnInitEnd() override;
    void OnLateUpdate() override;

    LineInfo InitLine(std::string_view name);
    void PlaceCircle(const IBallAimData& data) const;

    /// Tells a line's shader where the circle is, which the line must not cross.
    void OnRenderLine(Material& material);

    Ref<Widget> m_CircleBg;
    Ref<Widget> m_CircleFg;
    LineInfo m_Line_SrcArm;
    LineInfo m_Line_SrcBall;
    LineInfo m_Line_CollideBall;
    std::optional<IBallAimData> m_Drawn;
};

} // namespace Game
