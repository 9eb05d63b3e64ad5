#pragma once

#include "engine/core/EngineComponent.h"

namespace widgets {

/// Turns its object about z at an even pace, in real time, for as long as it is enabled.
class RotationTween : public engine::EngineComponent {
public:
    void Describe(engine::Fields& fields) override;
    void OnFrame() override;

private:
    float m_From = 0;
    float m_To = -360;
    float m_Seconds = 1;
    bool m_Loop = true; ///< Otherwise it disables itself at the end.
    float m_Progress = 0;
};

} // namespace widgets
