#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Stands in for the online-style opponent after the match: sooner or later it wants a rematch or leaves, and
/// says so with "OnOpponentPlayerReady". Once disposed it never acts again.
class AIOperation final : public Object {
public:
    /// From now on it leaves if the player stays away from the application for long.
    void Init();

    /// Starts making up its mind.
    void Start();
    static void Leave();
    void Dispose();

private:
    static Routine DoReady();
    void OnApplicationPause(bool pause);

    RoutineHandle m_ReadyCoroutine;
    double m_OutTime = 0; ///< When the application was last paused, in real time.
    bool m_IsDisposed = false;
};

} // namespace Game
