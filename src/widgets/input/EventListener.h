#pragma once

#include "engine/core/Event.h"
#include "widgets/input/HitBox.h"

namespace widgets {

/// Passes the touches on its object's `HitBox` on to code elsewhere. Each event names the object.
class EventListener : public engine::EngineComponent, public TouchHandler {
public:
    using Sender = const engine::Ref<engine::SceneObject>&;

    /// The object's listener, added if it has none.
    static engine::Ref<EventListener> Get(Sender object) {
        return object->FindOrAddComponent<EventListener>();
    }

    engine::Event<Sender> onClick;
    engine::Event<Sender, bool> onPress;
    engine::Event<Sender> onDragStart;
    engine::Event<Sender, engine::Vec2> onDrag;
    engine::Event<Sender> onDragEnd;

    void OnClick() override { onClick(sceneObject()); }
    void OnPress(bool pressed) override { onPress(sceneObject(), pressed); }
    void OnDragStart() override { onDragStart(sceneObject()); }
    void OnDrag(engine::Vec2 delta) override { onDrag(sceneObject(), delta); }
    void OnDragEnd() override { onDragEnd(sceneObject()); }
};

} // namespace widgets
