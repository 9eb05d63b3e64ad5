#pragma once

#include "match/IBallAimData.h"
#include "ui/core/windows/BaseWindow.h"
#include "widgets/Widget.h"

namespace Game {

/// Draws the predicted shot over the table: the aim line, the ghost ball and both balls' paths.
class BallAimLineWindow final : public BaseWindow {
public:
    void SetLine(const IBallAimData& data);

private:
    /// A widget that runs along its x axis, and a thinner one on top of it. Their shaders leave out what
    /// falls inside the ghost ball's circle, which they are told of as they are drawn.
    class LineInfo final : public Object {
    public:
        /// Joins the widgets' render callbacks.
        void Init();

        /// The body's children go with it; `includeFg` switches the foreground on its own as well.
        void SetActive(bool active, bool includeFg) const;

        /// `offset` moves the start along the line, in table units. `clipArgs` holds the circle's width,
        /// height and their halves, `clipMatrix` takes the interface's world space to the circle's own.
        /// With `ignoreLength` the body keeps the width of the layout.
        void Set(Vec3 start, Vec3 end, float offset, Vec4 clipArgs, const Mat4& clipMatrix,
                 bool ignoreLength);
        void SetColor(Color color) const;

        Ref<Widget> bg;
        Ref<Widget> fg;

    private:
        static constexpr std::string_view kClipArgsId = "_ClipArgs";
        static constexpr std::string_view kClipMatrixId = "_ClipMatrix";

        void OnRenderBg(Material& material);
        void OnRenderFg(Material& material);
        void SetClip(Material& material) const;

        Vec4 m_ClipArgs{0};
        Mat4 m_ClipMatrix{1};
    };

    void OnInitProperty(UIWindowProperty& property) override { property = {UIWindowType::Bottom}; }
    void OnInit() override;
    void OnInitEnd() override;
    void OnLateUpdate() override;

    void InitLine(LineInfo& line, std::string_view name);
    void PlaceCircle(const IBallAimData& data) const;

    Ref<Widget> m_CircleBg;
    Ref<Widget> m_CircleFg;
    LineInfo m_Line_SrcArm;
    LineInfo m_Line_SrcBall;
    LineInfo m_Line_CollideBall;
    std::optional<IBallAimData> m_Drawn;
};

} // namespace Game
