#pragma once

#include "engine/render/Camera.h"
#include "widgets/Painter.h"
#include "widgets/input/TouchRouter.h"

namespace widgets {

/// What a tool or a test can see of one widget or hit box.
struct VisibleWidget {
    engine::Ref<engine::SceneObject> object;
    engine::Rect rect; ///< The part that shows, in pixels from the bottom left of the screen.
    std::string text;  ///< Without marks.
    std::string sprite;
    bool clickable = false;
};

/// The top of the interface: it draws the widgets below it and hands them their touches. It stands at
/// the world's origin, unscaled, so the interface's world units are design units, with (0, 0) in the middle
/// of the screen. The design area of 1920 x 1080 always fits; the screen adds to it along one axis.
class UIRoot : public engine::Renderer {
public:
    static constexpr engine::Vec2 kDesignSize{1920, 1080};

    /// The active root, or null.
    static engine::Ref<UIRoot> Current();

    /// The camera of the active root, or null.
    static engine::Ref<engine::Camera> CurrentCamera();

    static float PixelsPerUnit();

    /// The whole screen, in the interface's world.
    static engine::Rect ScreenRect();
    static engine::Vec2 ScreenToWorld(engine::Vec2 pixel) {
        return ScreenRect().Min() + pixel / PixelsPerUnit();
    }
    static engine::Vec2 WorldToScreen(engine::Vec2 point) {
        return (point - ScreenRect().Min()) * PixelsPerUnit();
    }

    /// The hit boxes under a screen point, from the topmost down.
    std::vector<engine::Ref<HitBox>> HitBoxesAt(engine::Vec2 pixel);
    engine::Ref<HitBox> TopHitBoxAt(engine::Vec2 pixel);

    /// One for each object that shows a widget or takes touches, from the back to the front.
    std::vector<VisibleWidget> VisibleWidgets();

    const TouchRouter& Touches() const { return m_Router; }
    std::int64_t GeometryBuilds() const { return m_Painter.GeometryBuilds(); }

    void Collect(std::vector<engine::DrawItem>& items) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void FitCamera();
    void RouteTouches();
    void RouteWheel();

    engine::Ref<engine::Camera> m_Camera;
    Outline m_Outline;
    Painter m_Painter;
    TouchRouter m_Router;
};

} // namespace widgets
