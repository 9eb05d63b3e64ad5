#pragma once

#include "widgets/Sprite.h"

namespace widgets {

/// Shows a value from 0 to 1 as the filled share of a sprite, and may carry a thumb along its end.
class ProgressBar : public engine::EngineComponent {
public:
    float Value() const { return m_Value; }
    void SetValue(float value);

    const engine::Ref<Sprite>& Foreground() const { return m_Foreground; }

    void Describe(engine::Fields& fields) override;
    void OnCreated() override { SetValue(m_Value); }

private:
    engine::Ref<Sprite> m_Foreground;
    engine::Ref<engine::SceneObject> m_Thumb;
    float m_Value = 1;
};

} // namespace widgets
