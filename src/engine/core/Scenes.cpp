/*
 * Records requests for a scene change and carries them out later, so that asking for a scene does
 * not tear down the running one at once. Load and LoadAsync fill the SceneState of the run, and
 * CarryOutSceneLoad reads the scene, marks it ready and, on a later call, swaps it in when
 * activation is allowed. A new request replaces one that is still pending.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneState {
    std::string active;
    std::string requested;
    std::shared_ptr<AsyncSceneLoad> load;
    Event<const std::string&> activeChanged;
    Event<const std::string&> loaded;
};

Ref<SceneObject> ReadScene(const std::string& name) {
    try {
        if (Ref<SceneObject> scene = SceneObject::Load("Scenes/" + name)) {
            return scene;
        }
        World::Fail(
            fmt::format("{}: the scene is missing", Assets::Locate("Scenes/" + name + ".xml").string()));
    } catch (const AssetError& error) {
        World::Fail(error.what());
    }
    return nullptr;
}

} // namespace

void Scenes::Load(std::string name) {
    // Marking the load as ready in advance lets the next CarryOutSceneLoad swap the scene without
    // a further call in between.
    LoadAsync(std::move(name))->progress = AsyncSceneLoad::kReady;
}

std::shared_ptr<AsyncSceneLoad> Scenes::LoadAsync(std::string name) {
    SceneState& state = PerRun<SceneState>();
    state.requested = std::move(name);
    state.load = std::make_shared<AsyncSceneLoad>();
    return state.load;
}

bool Scenes::IsLoadPending() {
    return PerRun<SceneState>().load != nullptr;
}

const std::string& Scenes::ActiveName() {
    return PerRun<SceneState>().active;
}

Event<const std::string&>& Scenes::ActiveChanged() {
    return PerRun<SceneState>().activeChanged;
}

Event<const std::string&>& Scenes::Loaded() {
    return PerRun<SceneState>().loaded;
}

void detail::CarryOutSceneLoad() {
    SceneState& state = PerRun<SceneState>();
    if (!state.load) {
        return;
    }
    const Ref<SceneObject> scene = ReadScene(state.requested);
    if (!scene) {
        // The request is dropped and the current scene stays. The load's isDone is not set.
        state.load = nullptr;
        return;
    }
    const bool wasReady = std::exchange(state.load->progress, AsyncSceneLoad::kReady) > 0;
    if (!wasReady || !state.load->allowActivation) {
        return;
    }

    // Both are taken out of the shared state before hooks and handlers run, so one that asks for
    // another scene makes a new request, which this load neither clears nor confuses with its own
    // name.
    const std::shared_ptr<AsyncSceneLoad> load = std::move(state.load);
    const std::string name = state.requested;
    Stage& stage = PerRun<Stage>();
    stage.DestroyRoots(Stage::Survivors::KeptAcrossScenes);
    // Set before the new scene enters, so its components already see the new name as they wake.
    state.active = name;
    Guarded([&] { state.activeChanged(name); });
    stage.EnterScene(stage.Copy(*scene));
    // What the new scene clears away as it wakes, the old windows above all, must not run another frame.
    stage.DestroyDue();
    load->progress = 1;
    load->isDone = true;
    state.loaded(name);
}

} // namespace engine
