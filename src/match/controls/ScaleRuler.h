#pragma once

#include "match/controls/EndlessStrip.h"
#include "match/controls/ShotControl.h"

namespace Game {

/// The fine-aim ruler: dragging along it turns the cue by a little.
class ScaleRuler final : public ShotControl {
public:
    /// Ticks while the ruler on its object scrolls.
    class RularSoundPlayer final : public EngineComponent {
    public:
        void OnCreated() override;

    private:
        void OnScroll(float move);

        float m_TotalDist = 0; ///< Pixels since the last tick.
    };

    ScaleRuler();

    void OnCreated() override;

    Event<> onScrollBegin;
    Event<float> onScroll; ///< Pixels, upwards.
    Event<> onScrollEnd;

private:
    void OnTouchBegin(const TouchInfo& touch) override;
    void OnTouchStay(const TouchInfo& touch) override;
    void OnTouchEnd(const TouchInfo& touch) override;

    void Scroll(float move);

    EndlessStrip m_Scales;
    Vec2 m_LastScreenPos{0};
    bool m_IsBeginScroll = false;
};

} // namespace Game
