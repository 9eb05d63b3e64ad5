#pragma once

#include "engine/render/Camera.h"
#include "table/legacy/kit/Button.h"

namespace Game {

class CircularSlider;
class MenuEnum;
class MySlider;

/// Works an overlay of 3D widgets: once a frame it casts a ray from its camera through the pointer, and hands
/// the press, the hold or the release to the first of its widgets that takes it.
class Menu : public EngineComponent {
public:
    /// The pointer: held, gone down in this frame, and gone up in this frame.
    virtual bool GetButton() = 0;
    virtual bool GetButtonDown() = 0;
    virtual bool GetButtonUp() = 0;

    /// The pointer on the camera's near plane, and in pixels.
    virtual Vec3 GetPosition() = 0;
    virtual Vec3 GetScreenPoint() = 0;

    /// The pointer went up in this frame, soon after it went down.
    virtual bool isQuickDownUp() = 0;

    /// The listed button of this name; null, with a warning, if there is none.
    Ref<Button> button(std::string_view name) const;

    /// How far something at `position` must move along `direction` to follow the pointer in this frame.
    Vec3 GetMouseLocalSpeed(Vec3 position, Vec3 direction) const;

    double KeepDownTime() const { return keepDownTime; }
    Vec3 MouseWorldPosition() const { return mousePosition; }
    Vec3 MouseWorldSpeed() const { return mouseSpeed; }
    Vec3 MouseScreenSpeed() const { return mouseScreenSpeed; }
    bool MouseIsMove() const { return mouseIsMove; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Before the widgets, which read what the pointer did.
    int ExecutionOrder() const override { return -1; }

    Ref<Camera> guiCamera;

protected:
    double keepDownTime = 0; ///< The game time of the last press.

private:
    void DownPass();
    void HeldPass();
    void UpPass();
    void TrackPointer();

    bool CastRay();
    bool IsHit(const Button& candidate) const;
    std::vector<Ref<Button>> Candidates() const;
    void ServeEdge(bool (Button::*wants)() const, void (Button::*react)());

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<MySlider>> sliders;
    std::vector<Ref<MenuEnum>> enums;
    std::vector<Ref<CircularSlider>> circularSliders;
    Ref<Collider> wall; ///< A backdrop: hitting it counts as hitting nothing.

    Vec3 mousePosition{0};
    Vec3 mouseOldPosition{0};
    Vec3 mouseSpeed{0};
    Vec3 mouseScreenOldPosition{0};
    Vec3 mouseScreenSpeed{0};
    bool mouseIsMove = false;
    RaycastHit curentHit;
};

/// A menu worked by the mouse, or the first finger.
class MenuTouch final : public Menu {
public:
    bool GetButton() override;
    bool GetButtonDown() override;
    bool GetButtonUp() override;
    Vec3 GetPosition() override;
    Vec3 GetScreenPoint() override;
    bool isQuickDownUp() override;
};

} // namespace Game
