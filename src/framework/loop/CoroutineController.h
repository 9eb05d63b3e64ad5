#pragma once

#include "framework/Singleton.h"

namespace Game {

/// A routine that can be paused and stopped from outside, and says when it has finished.
class CoroutineInfo final : public Object, public std::enable_shared_from_this<CoroutineInfo> {
public:
    CoroutineInfo(Owner owner, Routine routine);

    /// Nothing if it is running. After a stop it goes on from where it was.
    RoutineHandle Start();
    void Pause() { m_Paused = true; }
    void Unpause() { m_Paused = false; }

    /// The routine is not resumed again; `onFinished` comes when the wait it is in has run out.
    void Stop();

    bool isRunning() const { return m_Running; }
    bool isPaused() const { return m_Paused; }

    Event<> onFinished;

private:
    static Routine Wrapper(std::shared_ptr<CoroutineInfo> self, int run);

    Owner m_Owner;
    Routine m_Coroutine;
    bool m_Running = false;
    bool m_Paused = false;
    int m_Run = 0; ///< Counts the starts, so that a stopped wrapper does not take a new start for its own.
};

/// Hosts routines and delayed actions that are not to stop with a scene or an inactive object. They still
/// end with `owner`, the object whose members they use.
class CoroutineController final : public ComponentSingleton<CoroutineController> {
public:
    /// In game time, or in real time, which goes on during a pause.
    void DelayDoAction(Owner owner, float delay, Action action);
    void DelayDoAction(Owner owner, float delay, bool realtime, Action action);

    /// Not yet started; null for an empty routine.
    static std::shared_ptr<CoroutineInfo> CreateCoroutine(Owner owner, Routine routine);

private:
    void OnInit() override { sceneObject()->KeepAcrossScenes(); }
};

} // namespace Game
