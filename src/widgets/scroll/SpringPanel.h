#pragma once

#include "widgets/Panel.h"

namespace widgets {

/// Scrolls the panel on its object to a local position, quickly at first, in real time. It disables
/// itself on arrival.
class SpringPanel : public engine::EngineComponent {
public:
    /// Replaces whatever spring the object had, and its handlers.
    static engine::Ref<SpringPanel> Begin(const engine::Ref<engine::SceneObject>& panelObject,
                                          engine::Vec3 target, float strength);

    /// Does nothing when the object has no spring.
    static void Stop(const engine::Ref<engine::SceneObject>& panelObject);
    static bool IsRunning(const engine::Ref<engine::SceneObject>& panelObject);

    engine::Event<> onFinished;

    void OnFrame() override;

private:
    engine::Vec3 m_Target{0};
    float m_Strength = 0;
};

} // namespace widgets
