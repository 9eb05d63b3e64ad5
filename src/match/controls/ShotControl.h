#pragma once

#include "framework/input/TouchDetector.h"

namespace Game {

struct GameRoundInfo;

/// A control at a side of the screen. It slides away while no shot can be played, and takes no touches
/// while the opponent has the table.
class ShotControl : public EngineComponent {
public:
    void Enable();
    void Disable();

    void OnCreated() override;

protected:
    /// `awayX` is the local x at which the control is off the screen.
    ShotControl(float awayX, std::string_view detectorPath) : m_AwayX(awayX), m_DetectorPath(detectorPath) {}

    bool IsUsable() const { return m_IsEnable && !m_IsLock; }

    virtual void OnTouchBegin(const TouchInfo& touch) = 0;
    virtual void OnTouchStay(const TouchInfo& touch) = 0;
    virtual void OnTouchEnd(const TouchInfo& touch) = 0;

private:
    void OnStartRound(const GameRoundInfo& roundInfo);
    void SlideTo(float x);

    float m_AwayX;
    std::string_view m_DetectorPath;
    Vec3 m_InitLocalPos{0};
    Tween m_Slide;
    bool m_IsEnable = true;
    bool m_IsLock = false;
};

} // namespace Game
