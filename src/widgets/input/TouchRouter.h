#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "widgets/input/HitBox.h"

namespace widgets {

class UIRoot;

/// Turns the frame's touches into presses, drags and clicks.
class TouchRouter {
public:
    /// A finger that went down on a hit box. Points are in the interface's world.
    struct Finger {
        int id = 0;
        engine::Ref<HitBox> pressed;
        engine::Vec2 start{0};
        engine::Vec2 position{0};
        bool dragging = false;
        bool mayClick = true;

        engine::Vec2 TotalDrag() const { return position - start; }
    };

    void Route(UIRoot& root);

    /// The finger whose event is being delivered; null at any other time.
    const Finger* Current() const { return m_Current; }

    /// Where the interface was last touched, in its world.
    engine::Vec3 LastWorldPosition() const { return {m_LastPosition, 0}; }

    bool IsPressed(const engine::SceneObject& object) const;

private:
    void Begin(UIRoot& root, const engine::Touch& touch);
    void Move(Finger& finger, engine::Vec2 position);
    void End(UIRoot& root, const Finger& finger, const engine::Touch& touch);

    template <class Call>
    void Notify(const Finger& finger, Call call);

    std::vector<Finger> m_Fingers;
    const Finger* m_Current = nullptr;
    engine::Vec2 m_LastPosition{0};
};

} // namespace widgets
