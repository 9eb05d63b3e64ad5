#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Makes the online-style match depend on a connection: it is lost when a probe fails, or when the
/// application stays in the background too long. In the other modes this does nothing.
class GameNetworkChecker final : public EngineComponent {
public:
    enum class CheckState { None, Checking, Connect, LostConnect };

    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;

private:
    void OnGameEnd();
    void CheckNetwork();
    void OnNetResult(bool reachable);
    void StartSequence(bool isLost);
    Routine ShowNotices(bool isLost);
    void CloseNotice();

    double m_OutTime = 0; ///< The real time at which the application went to the background.
    CheckState m_CheckState = CheckState::None;
    bool m_IsOver = false;
    bool m_ShowsNotice = false;
    RoutineHandle m_Sequence;
};

} // namespace Game
