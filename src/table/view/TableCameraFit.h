#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Game {

/// Shows the table as large as it can be between the controls, whatever the shape of the screen.
class TableCameraFit : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Fit();

    Vec2 m_TableSize{1};
    // The room that the controls need, in the interface's design units.
    float m_Sides = 0;
    float m_Top = 0;
    float m_Bottom = 0;
};

} // namespace Game
