#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Runs, once a frame on the main thread, the actions that any thread has posted.
class MainLoop final : public EngineComponent {
public:
    /// Main thread only. Actions posted before the first call wait for it.
    static void Init();
    static Ref<MainLoop> instance();

    /// Actions run in order and at most once each. One that throws is logged; one that is posted by another
    /// runs in the same frame.
    static void DispatchMainQueue(Action action);
    void Enqueue(Action action) { DispatchMainQueue(std::move(action)); }

    void OnCreated() override;
    void OnFrame() override;
};

} // namespace Game
