#pragma once

#include "framework/Prelude.h"

namespace engine {
class Overlay;
} // namespace engine

namespace Game {

/// Writes on the overlay for as long as it is active.
class DebugOverlay : public EngineComponent {
public:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    virtual void Draw(Overlay& overlay) = 0;
};

/// Shows the frame rate in the top right corner, also during a pause.
class FPS final : public DebugOverlay {
public:
    void UpdateFPS(float deltaTime);
    std::string Text() const { return fmt::format("FPS: {:.1f}", m_Fps); }

    void Describe(Fields& fields) override { fields("timeInterval", timeInterval); }
    void OnFrame() override { UpdateFPS(Time::RealDelta()); }

    float timeInterval = 0.5F; ///< Seconds between readings.

private:
    void Draw(Overlay& overlay) override;

    float m_FpsTimer = 0;
    int m_FramesCount = 0;
    float m_Fps = 0;
};

/// Shows the strength of the online-style opponent in the top left corner.
class ShowInfo_Test final : public DebugOverlay {
    void Draw(Overlay& overlay) override;
};

} // namespace Game
