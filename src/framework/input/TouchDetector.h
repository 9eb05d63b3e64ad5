#pragma once

#include "engine/core/Input.h"
#include "framework/Prelude.h"
#include "framework/input/TouchInfo.h"

namespace widgets {
class Widget;
} // namespace widgets

namespace Game {

/// Follows one touch at a time that began within its range. Disabling it drops the touch without an end call.
class TouchDetector final : public EngineComponent {
public:
    using TouchDelegate = Handler<const TouchInfo&>;

    /// Nothing while no touch is followed.
    std::optional<TouchInfo> GetTouchInfo() const;

    static bool IsTouchBegan(const Touch& touch) { return touch.phase == TouchPhase::Began; }
    static bool IsTouchAvailable(const Touch& touch) { return touch.IsDown(); }

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDeactivated() override { m_FingerId.reset(); }

    Ref<Widget> touchRangeWidget; ///< Without one, the whole screen.
    bool ignoredOnUI = true;      ///< Leaves alone the touches that begin on the interface...
    std::vector<Ref<SceneObject>> excludeColliders; ///< ...of which these do not count.

    TouchDelegate onTouchBegin;
    TouchDelegate onTouchStay; ///< In every further frame, moved or not.
    TouchDelegate onTouchEnd;  ///< With the last frame in which the finger was down.

private:
    void UpdateTouch();
    const Touch* FollowedTouch() const;
    void SetBeginData(Vec2 point);
    void SetMoveData(Vec2 point);
    bool IsScreenPointInTouchRange(Vec2 point) const;
    bool IsScreenPointInUI(Vec2 point) const;
    Rect Range() const; ///< In pixels.

    std::optional<int> m_FingerId;
    bool m_IsFirstPos = true;
    Vec2 m_PreviousPos{0};
    Vec2 m_CurrentPos{0};
};

} // namespace Game
