/*
 * Keeps the queue and a reference to its one draining component together: OnCreated sets the
 * reference and Init checks it, so repeated calls create nothing while that component lives.
 */
#include "framework/loop/MainLoop.h"

#include <deque>
#include <mutex>

namespace Game {
namespace {

/// Not part of the component, so that a thread may post while the component is being destroyed.
struct MainQueue {
    Action Take() {
        // Held only while taking, so a running action can post another without blocking on this
        // non-recursive mutex.
        const std::scoped_lock lock(mutex);
        if (actions.empty()) {
            return nullptr;
        }
        Action next = std::move(actions.front());
        actions.pop_front();
        return next;
    }

    std::mutex mutex;
    std::deque<Action> actions;
    Ref<MainLoop> drainer;
};

} // namespace

ENGINE_COMPONENT(MainLoop);

void MainLoop::Init() {
    if (!PerRun<MainQueue>().drainer) {
        SceneObject::Create("[MainLoop]")->AddComponent<MainLoop>();
    }
}

Ref<MainLoop> MainLoop::instance() {
    Init();
    return PerRun<MainQueue>().drainer;
}

void MainLoop::DispatchMainQueue(Action action) {
    // Take returns an empty action to say the queue is dry, so an empty one stored here would end
    // the loop in OnFrame early.
    if (action) {
        MainQueue& queue = PerRun<MainQueue>();
        const std::scoped_lock lock(queue.mutex);
        queue.actions.push_back(std::move(action));
    }
}

void MainLoop::OnCreated() {
    sceneObject()->KeepAcrossScenes();
    PerRun<MainQueue>().drainer = this;
}

void MainLoop::OnFrame() {
    while (const Action action = PerRun<MainQueue>().Take()) {
        Guarded(action);
    }
}

} // namespace Game
