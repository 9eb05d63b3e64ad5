#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace widgets {

/// Brings one of its object's children to the middle of the scroll view above it.
class CenterOnChild : public engine::EngineComponent {
public:
    /// Chooses the active child that is nearest to the middle.
    void Recenter();
    void CenterOn(const engine::Ref<engine::SceneObject>& child);

    /// Raised as the move begins.
    engine::Event<const engine::Ref<engine::SceneObject>&> onCenter;

    void Describe(engine::Fields& fields) override;

private:
    float m_Strength = 12;
};

} // namespace widgets
